/*
 * Registers the exchange data, the exchange services and the two resource models, which are bound
 * last and initialised on the spot.
 */
#include "Scripts/Installers/Project/EconomyInstaller.h"

#include "Engine/Scene/Container.h"
#include "Scripts/Economy/Core/CurrencyModel.h"
#include "Scripts/Economy/Core/FreeTierConfig.h"
#include "Scripts/Economy/Core/WeaponBlueprintsModel.h"
#include "Scripts/Economy/ExchangePackIcons.h"
#include "Scripts/Economy/GemsExchangeService.h"
#include "Scripts/Shops/Core/BlueprintExchangeShop.h"

using namespace Engine;

namespace {

// Works for any model with an Init method. Binding the instance alone would hand it out
// uninitialised.
template <class Model>
void BindResourceModel(Container& container, Model& model) {
    container.BindInstance(model);
    model.Init();
}

} // namespace

void EconomyInstaller::InstallBindings(Container& container) {
    container.BindInstance(*exchangeMatrix);
    container.BindInstance(*exchangePackIcons);
    // Not marked NonLazy, and neither is the BlueprintExchangeShop, so nothing here asks for them
    // to be built up front.
    container.Bind<Corvane::Economy::GemsExchangeService>();
    container.BindInstance(*freeTierConfig);
    container.Bind<Corvane::Shops::BlueprintExchangeShop>();
    BindResourcesModels(container);
}

void EconomyInstaller::BindResourcesModels(Container& container) {
    BindResourceModel(container, *currencyModel);
    BindResourceModel(container, *weaponBlueprintsModel);
}
