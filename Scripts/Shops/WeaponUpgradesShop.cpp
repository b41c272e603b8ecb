/*
 * Looks up the level after the item's own, and bases the check, the quote and the charge on that
 * one entry.
 */
#include "Scripts/Shops/WeaponUpgradesShop.h"

#include "Scripts/Data/ItemData.h"
#include "Scripts/Economy/Core/CurrencyModel.h"
#include "Scripts/Economy/GemsExchangeService.h"
#include "Scripts/Shops/Core/Prices.h"
#include "Scripts/Weapon/Data/CannonModel.h"

namespace Corvane::Shops {

using namespace Engine;

const StatsSystem::Data::WeaponUpgradeLevelData* WeaponUpgradesShop::TryGetLevelData(const Data::ItemData& item) {
    // A weapon at level 3 looks up entry 4. An item without a model has no next level.
    return item.model != nullptr ? item.model->UpgradeConfig()[item.level + 1] : nullptr;
}

PurchaseResult WeaponUpgradesShop::CanPurchase(const Data::ItemData& item) const {
    const auto* const next = TryGetLevelData(item);
    return next != nullptr ? Prices::Check(*_currencyModel, next->currency, next->price)
                           : PurchaseResult::RequirementsNotMet;
}

Economy::GemsExchangeQuote WeaponUpgradesShop::BuildGemsExchangeQuote(const Data::ItemData& item) const {
    const auto* const next = TryGetLevelData(item);
    // With nothing left to buy, the quote is a default one.
    return next != nullptr ? _gemsExchangeService->QuoteFor(next->currency, next->price) : Economy::GemsExchangeQuote();
}

void WeaponUpgradesShop::Settle(const Data::ItemData& item) {
    // Purchase arrives here after CanPurchase found an entry, so the pointer is not null. The
    // item's level must not change in between.
    const auto& next = *TryGetLevelData(item);
    _currencyModel->Add(next.currency, -next.price);
}

} // namespace Corvane::Shops
