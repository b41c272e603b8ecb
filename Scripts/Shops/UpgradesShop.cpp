/*
 * Derives the next level from the selected ship's stat, and uses it alike for the check, the quote
 * and the charge.
 */
#include "Scripts/Shops/UpgradesShop.h"

#include "Scripts/Economy/Core/CurrencyModel.h"
#include "Scripts/Economy/GemsExchangeService.h"
#include "Scripts/Saves/Core/SerializationExtensions.h"
#include "Scripts/Saves/ShipsSave.h"
#include "Scripts/Shops/Core/Prices.h"
#include "Scripts/StatsSystem/Data/StatUpgradeConfig.h"
#include "Scripts/StatsSystem/StatCalculator.h"

namespace Corvane::Shops {

using namespace Engine;

int UpgradesShop::GetLevelPrice(int level, const StatUpgradeConfig& item) {
    return StatsSystem::StatCalculator::CalculatePrice(level, item);
}

PurchaseResult UpgradesShop::CanPurchase(const StatUpgradeConfig& item) const {
    const int level = NextLevel(item);
    // With a maxLevel of 5, a stat at 4 asks for level 5 and goes on to the price; a stat at 5
    // asks for 6 and is refused.
    return level > item.maxLevel ? PurchaseResult::RequirementsNotMet
                                 : Prices::Check(*_currencyModel, item.currency, GetLevelPrice(level, item));
}

Economy::GemsExchangeQuote UpgradesShop::BuildGemsExchangeQuote(const StatUpgradeConfig& item) const {
    return _gemsExchangeService->QuoteFor(item.currency, GetLevelPrice(NextLevel(item), item));
}

void UpgradesShop::Settle(const StatUpgradeConfig& item) {
    // The price is worked out anew from the current stat, so the level may be raised only after
    // Purchase returns.
    _currencyModel->Add(item.currency, -GetLevelPrice(NextLevel(item), item));
    SerializationExtensions::Save(*_shipsSave);
}

int UpgradesShop::NextLevel(const StatUpgradeConfig& item) const {
    const auto ship = _shipsSave->GetSelectedShipData();
    // Without a selected ship the stat counts as 0, which makes the next level 1.
    return (ship ? ship->GetStatLevel(item.effects.at(0).statType) : 0) + 1;
}

} // namespace Corvane::Shops
