/*
 * Assembles a sea scene and binds its main parts into the container. The HUD and its dialogs come
 * first, then the map, the camera, the player, the surroundings and the map's sections. The
 * installers run last, since they take references to what was built before. If the game is not
 * initialized, only the guard is created and nothing is bound.
 */
#include "Content/Maps/SeaScene.h"

#include "Content/Effects/EffectCatalogue.h"
#include "Content/Enemies/NavigationCatalogue.h"
#include "Content/Enemies/UnitCatalogue.h"
#include "Content/Enemies/Zones.h"
#include "Content/Forts/Forts.h"
#include "Content/Gates/GateDialog.h"
#include "Content/Gates/SeaGate.h"
#include "Content/Hud/HudCatalogue.h"
#include "Content/Hud/SeaHud.h"
#include "Content/Loot/LootCatalogue.h"
#include "Content/Loot/RewardDialogs.h"
#include "Content/Maps/SeaEnvironment.h"
#include "Content/Maps/SeaMap.h"
#include "Content/Sea/ShoreNotches.h"
#include "Content/Ships/ShipCatalogue.h"
#include "Content/Shops/UpgradeShops.h"
#include "Content/Structures/CampCatalogue.h"
#include "Content/Structures/Harbours.h"
#include "Content/Structures/StructureDialogs.h"
#include "Content/Structures/Trades.h"
#include "Content/Units/PlayerTemplate.h"
#include "Content/Units/StatusEffectCatalogue.h"
#include "Content/Weapons/WeaponCatalogue.h"
#include "Content/Whirlpools/Whirlpools.h"
#include "Engine/Render/CameraFollow.h"
#include "Engine/Scene/PerRun.h"
#include "Engine/UI/RectTransform.h"
#include "Scripts/Bootstrap/SceneBootstrapGuard.h"
#include "Scripts/Camera/CameraController.h"
#include "Scripts/Game/GameManager.h"
#include "Scripts/Installers/GameInstaller.h"
#include "Scripts/Installers/UIInstaller.h"
#include "Scripts/PoolingSystem/PoolManager.h"
#include "Scripts/UI/FlyCurrencyAnimation.h"
#include "Scripts/UI/Screens/GameScreen.h"
#include "Scripts/VFX/DamageNumberSpawner.h"

namespace Content {

using namespace Engine;
using namespace Corvane;
using PoolingSystem::PoolManager;

namespace {

PoolManager& BuildPoolManager(GameObject& object) {
    auto& manager = object.AddComponent<PoolManager>();
    // These addresses lead into the catalogues, so the manager works on the catalogues' own pools
    // rather than on copies.
    manager.controllers.push_back(&PerRun<ShipCatalogue>().pool);
    manager.controllers.push_back(&PerRun<WeaponCatalogue>().weaponsPool);
    manager.controllers.push_back(&PerRun<WeaponCatalogue>().projectilesPool);
    manager.controllers.push_back(&PerRun<EffectCatalogue>().vfxPool);
    manager.controllers.push_back(&PerRun<LootCatalogue>().pickupsPool);
    manager.controllers.push_back(&PerRun<UnitCatalogue>().enemyPool);
    manager.controllers.push_back(&PerRun<WhirlpoolCatalogue>().pool);
    manager.controllers.push_back(&PerRun<CampCatalogue>().pool);
    // The pool of the damage numbers goes to their spawner and is not among the manager's
    // controllers.
    object.AddComponent<VFX::DamageNumberSpawner>().pool = &PerRun<HudCatalogue>().uiPool;
    return manager;
}

Corvane::Game::GameManager& BuildGameManager(GameObject& object) {
    return object.AddComponent<Corvane::Game::GameManager>();
}

GameObject& CreateAtStart(const SeaMap& map, std::string name) {
    const JsonReader start = map.json["start"];
    GameObject& object = GameObject::Create(std::move(name));
    object.GetTransform().SetPositionAndRotation(Vector3::FromXZ(start.Get<Vector2>("position")),
                                                 Quaternion::Euler(0.0f, start.GetOr("yaw", 0.0f), 0.0f));
    return object;
}

/// Each reads its own sections of the map, where the map has them.
void AddMapSections(const SeaMap& map) {
    AddZones(map);
    AddTrades(map);
    AddForts(map);
    AddWhirlpools(map);
    // The other builders are called for every map and have to cope with a missing section
    // themselves; the harbours are skipped here unless there is a jetty.
    if (map.json.Has("jetty")) {
        AddHarbours(map);
    }
}

void AddDialogs(const SeaHud& hud) {
    AddRewardDialogs(hud.canvas, *hud.screen->flyCurrencyAnimation);
    AddForgeShop(hud.canvas);
    AddStructureDialogs(hud.canvas);
    AddGateDialog(hud.canvas);
}

} // namespace

void BuildSeaScene(Container& container, std::string name, SeaSceneExtras extras) {
    // Created before the check, so that the guard is in the scene even when the build stops right
    // after it.
    GameObject::Create("BootstrapGuard").AddComponent<Bootstrap::SceneBootstrapGuard>();
    if (!container.Resolve<Bootstrap::BootstrapState>().initialized) {
        return; // The guard is about to replace the scene, and the saves hold no ship yet.
    }
    const SeaHud hud = BuildSeaHud();
    AddDialogs(hud);

    // The map is a local that ends with this function: builders may read it and copy from it, but
    // must not keep a reference to it.
    const SeaMap map(std::move(name));
    auto& camera = AddSeaCamera();
    GameObject& ship = CreateAtStart(map, "Player");
    // Either builder gets an object that already stands at the map's start, so it need not place
    // the ship itself.
    auto& player = extras.buildPlayer != nullptr ? extras.buildPlayer(ship) : BuildPlayer(ship);
    // Needs the camera's transform for the rain and the player's for the climate zones, so both
    // must exist by now.
    AddSeaEnvironment(map, camera.GetTransform(), player.GetTransform());
    AddMapSections(map);
    AddSeaGate(map, camera, player.GetTransform());
    if (extras.addLessons != nullptr) {
        extras.addLessons(map, hud, player);
    }
    // Follows the sections and the lessons, which can still place models under Land; anything
    // added later would miss this pass and the next.
    CloseShoreNotches(map.Land());
    MarkAsObstacle(map.Land());

    GameInstaller game;
    // The two managers are handed over as a name and a builder function, while the player and the
    // camera are passed ready-made.
    game.poolManager = {"PoolManager", BuildPoolManager};
    game.gameManager = {"GameManager", BuildGameManager};
    game.player = player;
    game.camera = camera.GetComponent<CameraFollow>();
    game.pickupsPool = &PerRun<LootCatalogue>().pickupsPool;
    game.pickupsMap = &PerRun<LootCatalogue>().pickupsMap;
    // Like pickupsPool, this is a pool that BuildPoolManager also lists, so both sides must point
    // to the same one.
    game.rewardCampsPool = &PerRun<CampCatalogue>().pool;
    game.pursuerSpawnConfig = &PerRun<UnitCatalogue>().pursuers;
    game.statusEffectsConfig = &PerRun<StatusEffectCatalogue>().config;
    game.InstallBindings(container);
    UIInstaller{hud.screen->joystick, hud.drain}.InstallBindings(container);
}

} // namespace Content
