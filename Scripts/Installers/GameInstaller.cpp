/*
 * Registers what a sea scene needs with the container, from objects set on the installer and from
 * classes that the container builds itself. Templates and plain classes are bound by type,
 * existing objects by reference, and the PickupSpawner through a factory. Some classes are bound
 * under an interface, so that their users need not know the concrete type. Bindings marked NonLazy
 * do not wait for a first request.
 */
#include "Scripts/Installers/GameInstaller.h"

#include "Engine/Render/CameraFollow.h"
#include "Engine/Scene/Container.h"
#include "Scripts/Ads/AdService.h"
#include "Scripts/Camera/CameraController.h"
#include "Scripts/Crew/BoardingRewardsService.h"
#include "Scripts/CustomJoystick/CustomJoystick.h"
#include "Scripts/Economy/Core/CurrencyModel.h"
#include "Scripts/Game/CoroutineRunner.h"
#include "Scripts/Game/GameManager.h"
#include "Scripts/Game/GameSettings.h"
#include "Scripts/Game/VibrationController.h"
#include "Scripts/Game/Wind.h"
#include "Scripts/Navigation/Grid/NavigationGrid.h"
#include "Scripts/PickupObjects/PickupSpawner.h"
#include "Scripts/PoolingSystem/MappedPools/RewardCampsPool.h"
#include "Scripts/PoolingSystem/PoolManager.h"
#include "Scripts/Questlines/Corvane/MapTarget/MapQuestActionHandler.h"
#include "Scripts/Saves/MinesSave.h"
#include "Scripts/Saves/RewardCampsSave.h"
#include "Scripts/Saves/ShipsSave.h"
#include "Scripts/Saves/StatusEffectsSave.h"
#include "Scripts/Services/Location/ILocationService.h"
#include "Scripts/Services/RewardCampsService.h"
#include "Scripts/Shops/ForgeUpgradesShop.h"
#include "Scripts/Shops/MinesShop.h"
#include "Scripts/StatusEffects/Data/StatusEffectsConfig.h"
#include "Scripts/Strategies/Input/InputStrategyFactory.h"
#include "Scripts/UISystem/Screens/ScreenManager.h"
#include "Scripts/Units/Data/UnitsRegistry.h"
#include "Scripts/Units/Player/PlayerController.h"
#include "Scripts/VFX/DamageNumberSpawner.h"
#include "Scripts/VFX/ReleaseHintService.h"
#include "Scripts/Weapon/WeaponFireCheckService.h"
#include "Scripts/Zones/Data/PursuerSpawnConfig.h"
#include "Scripts/Zones/PursuerSpawnService.h"

using namespace Engine;
using namespace Corvane;

void GameInstaller::InstallBindings(Container& container) {
    container.BindTemplate(poolManager).NonLazy();
    // The spawner is a component on the PoolManager's object, so it is looked up there and not
    // built anew. The template must carry it, because the result is dereferenced unchecked.
    container
        .BindMethod<VFX::DamageNumberSpawner>([](Container& scene) -> auto& {
            return *scene.Resolve<PoolingSystem::PoolManager>().GetComponent<VFX::DamageNumberSpawner>();
        })
        .NonLazy();
    container.BindTemplate(gameManager).NonLazy();
    container.Bind<Strategies::Input::InputStrategyFactory>().As<Strategies::Input::IInputStrategyFactory>();
    container.BindInstance(*camera);
    // The controller is fetched while binding, so the camera must already be set and have this
    // component.
    container.BindInstance(*camera->GetComponent<CameraSystem::CameraController>());
    container.Bind<Questlines::Corvane::MapTarget::MapQuestActionHandler>().As<Questlines::Core::IQuestActionHandler>();
    // The lambda copies the two pointers and does not capture the installer, so it does not depend
    // on the installer still being there when it runs. Both must be set by then, since they are
    // dereferenced inside.
    container
        .BindFactory<Pickups::PickupSpawner>([pool = pickupsPool, map = pickupsMap](Container&) {
            return std::make_unique<Pickups::PickupSpawner>(*pool, *map);
        })
        .NonLazy();
    // Dereferenced at once, like the other instances bound here, so the field must be assigned
    // before InstallBindings is called.
    container.BindInstance(*player);
    container.BindInstance(*statusEffectsConfig);
    container.BindInstance(*rewardCampsPool);
    container.Bind<Services::RewardCampsService>().NonLazy();
    container.Bind<Crew::BoardingRewardsService>().NonLazy();
    container.Bind<Weapon::WeaponFireCheckService>().NonLazy();
    container.BindInstance(*pursuerSpawnConfig);
    // Bound as IShipSpawner, so code that wants ships spawned can ask for the interface alone.
    container.Bind<Zones::PursuerSpawnService>().As<Interfaces::IShipSpawner>().NonLazy();
    // The item type in IPurchaseService tells the shops apart: asking for MinePurchaseData leads
    // to this one, asking for UpgradeEntry to the next.
    container.Bind<Shops::MinesShop>().As<Shops::IPurchaseService<Shops::MinePurchaseData>>().NonLazy();
    container.Bind<Shops::ForgeUpgradesShop>()
        .As<Shops::IPurchaseService<Shops::ForgeUpgradesShop::ForgeUpgradesConfig::UpgradeEntry>>()
        .NonLazy();
    container.Bind<VFX::ReleaseHintService>().NonLazy();
}
