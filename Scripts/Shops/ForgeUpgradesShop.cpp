/*
 * Finds the next level from the saved one, checks its price, then charges it and saves the level.
 */
#include "Scripts/Shops/ForgeUpgradesShop.h"

#include "Scripts/Economy/Core/CurrencyModel.h"
#include "Scripts/Saves/ForgeUpgradesSave.h"
#include "Scripts/Shops/Core/Prices.h"

namespace Corvane::Shops {

using namespace Engine;

PurchaseResult ForgeUpgradesShop::CanPurchase(const ForgeUpgradesConfig::UpgradeEntry& item) const {
    const auto next = NextLevel(item);
    // An empty result means the config offers nothing after the saved level.
    return next ? Prices::Check(*_currencyModel, next->price) : PurchaseResult::RequirementsNotMet;
}

void ForgeUpgradesShop::Settle(const ForgeUpgradesConfig::UpgradeEntry& item) {
    // Purchase has just seen a next level, so value() holds one. It is copied before the save
    // changes, because NextLevel would then look one level further.
    const auto next = NextLevel(item).value();
    Prices::Pay(*_currencyModel, next.price);
    _save->SetUpgradeLevel(item.upgradeType, next.level);
}

std::optional<ForgeUpgradesShop::ForgeUpgradesConfig::UpgradeLevelStats>
ForgeUpgradesShop::NextLevel(const ForgeUpgradesConfig::UpgradeEntry& item) const {
    return _config->GetUpgradeData(item.upgradeType, _save->GetUpgradeLevel(item.upgradeType));
}

} // namespace Corvane::Shops
