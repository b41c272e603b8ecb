/*
 * Checks an evolution against two wallets, quotes both shortages together, and charges both. Both
 * checks come before either payment, so a lack of blueprints costs no currency.
 */
#include "Scripts/Shops/WeaponEvolutionShop.h"

#include "Scripts/Data/ItemData.h"
#include "Scripts/Economy/Core/CurrencyModel.h"
#include "Scripts/Economy/Core/WeaponBlueprintsModel.h"
#include "Scripts/Economy/GemsExchangeService.h"
#include "Scripts/Shops/Core/Prices.h"
#include "Scripts/Weapon/Data/CannonModel.h"

namespace Corvane::Shops {

using namespace Engine;

PurchaseResult WeaponEvolutionShop::CanPurchase(const WeaponEvolutionContext& item) const {
    const Data::ItemData* const origin = item.originItem.get();
    // The order matters: each pointer is tested before it is followed. With a maximum level of 10,
    // a weapon at 9 is refused whatever the wallets hold.
    if (origin == nullptr || origin->model == nullptr || item.targetBranch == nullptr ||
        origin->level < origin->model->UpgradeConfig().MaxLevel()) {
        return PurchaseResult::RequirementsNotMet;
    }
    const PurchaseResult currencies = Prices::Check(*_currencyModel, item.targetBranch->currencyPrices);
    // Blueprints are looked at once the currencies suffice.
    return currencies != PurchaseResult::Success ? currencies
                                                 : Prices::Check(*_blueprintsModel, item.targetBranch->blueprintPrices);
}

Economy::GemsExchangeQuote WeaponEvolutionShop::BuildGemsExchangeQuote(const WeaponEvolutionContext& item) const {
    // One builder collects both price lists, so the player gets a single quote.
    Economy::GemsExchangeQuoteBuilder builder = _gemsExchangeService->CreateBuilder();
    _gemsExchangeService->AddRequirements(builder, *_currencyModel, item.targetBranch->currencyPrices);
    _gemsExchangeService->AddRequirements(builder, *_blueprintsModel, item.targetBranch->blueprintPrices);
    return _gemsExchangeService->Finalize(std::move(builder));
}

void WeaponEvolutionShop::Settle(const WeaponEvolutionContext& item) {
    // Relies on CanPurchase having ruled out a null branch and a shortage in either wallet.
    Prices::Pay(*_currencyModel, item.targetBranch->currencyPrices);
    Prices::Pay(*_blueprintsModel, item.targetBranch->blueprintPrices);
}

} // namespace Corvane::Shops
