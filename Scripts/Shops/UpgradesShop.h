/*
 * Declares a shop whose price is not stored in the item but computed from it and from the level of
 * the selected ship's stat. The answer of CanPurchase and the quote therefore hold only until
 * another ship is selected or the stat is raised.
 */
#pragma once

#include "Scripts/Shops/Core/IPurchaseService.h"
#include "Scripts/Shops/IGemsExchangeable.h"

namespace Corvane::Economy {
class CurrencyModel;
class GemsExchangeService;
} // namespace Corvane::Economy

namespace Corvane::Saves {
class ShipsSave;
}

namespace StatsSystem::Data {
class StatUpgradeConfig;
}

namespace Corvane::Shops {

/// Takes the price of the next level of one of the selected ship's stats. The shipyard raises the level.
class UpgradesShop final : public IPurchaseService<StatsSystem::Data::StatUpgradeConfig>,
                           public IGemsExchangeable<StatsSystem::Data::StatUpgradeConfig> {
public:
    using StatUpgradeConfig = StatsSystem::Data::StatUpgradeConfig;

    UpgradesShop(Economy::CurrencyModel& currencyModel, Saves::ShipsSave& shipsSave,
                 Economy::GemsExchangeService& gemsExchangeService)
        : _currencyModel(&currencyModel), _shipsSave(&shipsSave), _gemsExchangeService(&gemsExchangeService) {}

    // Static, so a price can be shown for a level without a shop or a ship at hand.
    static int GetLevelPrice(int level, const StatUpgradeConfig& item);

    PurchaseResult CanPurchase(const StatUpgradeConfig& item) const override;
    Economy::GemsExchangeQuote BuildGemsExchangeQuote(const StatUpgradeConfig& item) const override;

private:
    void Settle(const StatUpgradeConfig& item) override;
    // One past the stat's present level, with no upper bound; CanPurchase compares it with the
    // maximum.
    int NextLevel(const StatUpgradeConfig& item) const;

    Economy::CurrencyModel* _currencyModel;
    Saves::ShipsSave* _shipsSave;
    Economy::GemsExchangeService* _gemsExchangeService;
};

} // namespace Corvane::Shops
