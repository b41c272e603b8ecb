/*
 * Declares a shop that is paid from two wallets at once, one for currencies and one for
 * blueprints. The context names the weapon to evolve and the branch to evolve it into, and the
 * branch carries both price lists.
 */
#pragma once

#include "Scripts/Shops/Core/IPurchaseService.h"
#include "Scripts/Shops/IGemsExchangeable.h"

namespace Corvane::Economy {
class CurrencyModel;
class GemsExchangeService;
class WeaponBlueprintsModel;
} // namespace Corvane::Economy

namespace Corvane::Weapon::Data {
struct WeaponEvolutionContext;
}

namespace Corvane::Shops {

/// Takes the currencies and blueprints for evolving a weapon that has reached its last level.
class WeaponEvolutionShop final : public IPurchaseService<Weapon::Data::WeaponEvolutionContext>,
                                  public IGemsExchangeable<Weapon::Data::WeaponEvolutionContext> {
public:
    using WeaponEvolutionContext = Weapon::Data::WeaponEvolutionContext;

    WeaponEvolutionShop(Economy::CurrencyModel& currencyModel, Economy::WeaponBlueprintsModel& blueprintsModel,
                        Economy::GemsExchangeService& gemsExchangeService)
        : _currencyModel(&currencyModel),
          _blueprintsModel(&blueprintsModel),
          _gemsExchangeService(&gemsExchangeService) {}

    // Success needs the weapon's level and both wallets to suffice.
    PurchaseResult CanPurchase(const WeaponEvolutionContext& item) const override;
    Economy::GemsExchangeQuote BuildGemsExchangeQuote(const WeaponEvolutionContext& item) const override;

private:
    // Takes payment and leaves the weapon as it is, so the caller evolves it after Success.
    void Settle(const WeaponEvolutionContext& item) override;

    // Both wallets and the exchange service are borrowed and must outlive the shop.
    Economy::CurrencyModel* _currencyModel;
    Economy::WeaponBlueprintsModel* _blueprintsModel;
    Economy::GemsExchangeService* _gemsExchangeService;
};

} // namespace Corvane::Shops
