/*
 * Declares a shop that reads all it needs from the item: its model leads to the upgrade table, and
 * its level picks the entry. The shop keeps no levels of its own.
 */
#pragma once

#include "Scripts/Shops/Core/IPurchaseService.h"
#include "Scripts/Shops/IGemsExchangeable.h"

namespace Corvane::Economy {
class CurrencyModel;
class GemsExchangeService;
} // namespace Corvane::Economy

namespace Corvane::Data {
struct ItemData;
}

namespace StatsSystem::Data {
struct WeaponUpgradeLevelData;
}

namespace Corvane::Shops {

/// Takes the price of an owned weapon's next level.
class WeaponUpgradesShop final : public IPurchaseService<Data::ItemData>, public IGemsExchangeable<Data::ItemData> {
public:
    WeaponUpgradesShop(Economy::CurrencyModel& currencyModel, Economy::GemsExchangeService& gemsExchangeService)
        : _currencyModel(&currencyModel), _gemsExchangeService(&gemsExchangeService) {}

    /// The item's next level; null when it has none.
    static const StatsSystem::Data::WeaponUpgradeLevelData* TryGetLevelData(const Data::ItemData& item);

    // RequirementsNotMet stands for a missing next level, NotEnoughResources for a price the
    // wallet cannot meet.
    PurchaseResult CanPurchase(const Data::ItemData& item) const override;
    Economy::GemsExchangeQuote BuildGemsExchangeQuote(const Data::ItemData& item) const override;

private:
    // The item is const here, so raising its level is left to the caller.
    void Settle(const Data::ItemData& item) override;

    Economy::CurrencyModel* _currencyModel;
    Economy::GemsExchangeService* _gemsExchangeService;
};

} // namespace Corvane::Shops
