#pragma once

#include "Engine/Core/Callback.h"

namespace Corvane::Pickups {
class PickupObject;
}

namespace Engine {
class Transform;
}

namespace Corvane::Pickups::Strategies {

/// How a pickup reaches whoever took it.
class IPickupStrategy {
public:
    virtual ~IPickupStrategy() = default;

    virtual void Consume(PickupObject& pickup, const Engine::Transform& receiver,
                         const Engine::Callback<>& onRewardGranted) = 0;
};

} // namespace Corvane::Pickups::Strategies
