/*
 * Declares a strategy without any state of its own, which holds the reward back until the jump
 * ends.
 */
#pragma once

#include "Scripts/PickupObjects/Strategies/IPickupStrategy.h"

namespace Corvane::Pickups::Strategies {

/// Cargo jumps aboard.
class HoldPickupStrategy final : public IPickupStrategy {
public:
    void Consume(PickupObject& pickup, const Engine::Transform& receiver,
                 const Engine::Callback<>& onRewardGranted) override;
};

} // namespace Corvane::Pickups::Strategies
