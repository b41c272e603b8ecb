/*
 * Registers the port's pools, its existing scene objects and its shops with the container. Shops
 * that sell for gems as well go through BindShop, which gives them both shop interfaces. The item
 * type in those interfaces is what tells one shop from another.
 */
#include "Scripts/Installers/PortInstaller.h"

#include "Engine/Scene/Container.h"
#include "Scripts/Analytics/AnalyticsWrapper.h"
#include "Scripts/Economy/Core/WeaponBlueprintsModel.h"
#include "Scripts/Inventory/PortInventory.h"
#include "Scripts/PoolingSystem/PoolManager.h"
#include "Scripts/Port/PortDecorationRegistry.h"
#include "Scripts/Port/ShipsController.h"
#include "Scripts/Questlines/Corvane/PortAction/PortQuestActionHandler.h"
#include "Scripts/Shops/Core/ExchangeShop.h"
#include "Scripts/Shops/ShipShop.h"
#include "Scripts/Shops/UpgradesShop.h"
#include "Scripts/Shops/WeaponEvolutionShop.h"
#include "Scripts/Shops/WeaponShop.h"
#include "Scripts/Shops/WeaponUpgradesShop.h"

using namespace Engine;
using namespace Corvane;
using namespace Corvane::Shops;

namespace {

// Each shop needs an Item of its own, or two would answer to the same interfaces. The word
// template before As is required, because the type that Bind returns depends on Shop and the
// compiler would otherwise read the bracket as less-than.
template <class Shop, class Item>
void BindShop(Container& container) {
    container.Bind<Shop>().template As<IPurchaseService<Item>, IGemsExchangeable<Item>>().NonLazy();
}

} // namespace

void PortInstaller::InstallBindings(Container& container) {
    container.BindTemplate(poolManager).NonLazy();
    container.BindInstance(*shipsController);
    container.BindInstance(*portInventory);
    container.BindInstance(*portDecorationRegistry);
    BindShop<WeaponShop, Weapon::Data::CannonModel>(container);
    BindShop<UpgradesShop, StatsSystem::Data::StatUpgradeConfig>(container);
    BindShop<WeaponUpgradesShop, Data::ItemData>(container);
    BindShop<ShipShop, Ship::Data::ShipModel>(container);
    BindShop<WeaponEvolutionShop, Weapon::Data::WeaponEvolutionContext>(container);
    // Bound without BindShop because it is offered only as a purchase service, not as
    // IGemsExchangeable.
    container.Bind<ExchangeShop>().As<IPurchaseService<Economy::ExchangeData>>().NonLazy();
    container.Bind<Questlines::Corvane::PortAction::PortQuestActionHandler>()
        .As<Questlines::Core::IQuestActionHandler>();
}
