/*
 * Declares the strategy that credits a pickup without moving it, using two services handed to its
 * constructor.
 */
#pragma once

#include "Scripts/PickupObjects/Strategies/IPickupStrategy.h"

namespace Corvane::Economy {
class CurrencyModel;
}

namespace UISystem::Screens {
class ScreenManager;
}

namespace Corvane::Pickups::Strategies {

/// Gems go straight into the wallet, and their icons fly to the counter.
class InstantPickupStrategy final : public IPickupStrategy {
public:
    InstantPickupStrategy(UISystem::Screens::ScreenManager& screenManager, Economy::CurrencyModel& currencyModel)
        : _screenManager(&screenManager), _currencyModel(&currencyModel) {}

    // The receiver plays no part here, and the callback has already run when this returns.
    void Consume(PickupObject& pickup, const Engine::Transform& receiver,
                 const Engine::Callback<>& onRewardGranted) override;

private:
    // Neither service is owned; both must outlive the strategy, which PickupObject builds anew for
    // each use.
    UISystem::Screens::ScreenManager* _screenManager;
    Economy::CurrencyModel* _currencyModel;
};

} // namespace Corvane::Pickups::Strategies
