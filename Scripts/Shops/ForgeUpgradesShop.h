/*
 * Declares a shop whose offers follow from two sources: the save knows the level reached, and the
 * config knows what comes after it. Buying moves the saved level, so the same item names a new
 * offer after each success.
 */
#pragma once

#include "Scripts/Shops/Core/IPurchaseService.h"
#include "Scripts/Structures/Smithing/Data/ForgeUpgradesConfig.h"

namespace Corvane::Economy {
class CurrencyModel;
}

namespace Corvane::Saves {
class ForgeUpgradesSave;
}

namespace Corvane::Shops {

/// Sells the next level of a forge upgrade, and records it.
class ForgeUpgradesShop final : public IPurchaseService<Structures::Smithing::Data::ForgeUpgradesConfig::UpgradeEntry> {
public:
    using ForgeUpgradesConfig = Structures::Smithing::Data::ForgeUpgradesConfig;

    ForgeUpgradesShop(Economy::CurrencyModel& currencyModel, const ForgeUpgradesConfig& config,
                      Saves::ForgeUpgradesSave& save)
        : _currencyModel(&currencyModel), _config(&config), _save(&save) {}

    PurchaseResult CanPurchase(const ForgeUpgradesConfig::UpgradeEntry& item) const override;

private:
    // Writes to both the wallet and the save, so it must run once per purchase.
    void Settle(const ForgeUpgradesConfig::UpgradeEntry& item) override;
    std::optional<ForgeUpgradesConfig::UpgradeLevelStats>
    NextLevel(const ForgeUpgradesConfig::UpgradeEntry& item) const;

    // The wallet, config and save are borrowed and must outlive the shop.
    Economy::CurrencyModel* _currencyModel;
    const ForgeUpgradesConfig* _config;
    Saves::ForgeUpgradesSave* _save;
};

} // namespace Corvane::Shops
