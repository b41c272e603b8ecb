/*
 * Gives zone spawners their shared parts: a timer that calls SpawnSingle, a search for hidden open
 * water, and the taking and setting up of a pooled ship. The searches are routines that spread
 * their work over frames and answer through a callback. A derived zone supplies SpawnSingle and
 * can join these parts there. Construct has to run before a search, which reads the navigation
 * grid.
 */
#include "Scripts/Zones/BaseZoneSpawner.h"

#include "Engine/Core/Log.h"
#include "Engine/Scene/Random.h"
#include "Scripts/Extensions/ListExtensions.h"
#include "Scripts/Extensions/VectorExtensions.h"
#include "Scripts/Game/GameSettings.h"
#include "Scripts/Navigation/Grid/NavigationGrid.h"
#include "Scripts/PoolingSystem/PoolController.h"
#include "Scripts/Units/Data/AIUnitModel.h"
#include "Scripts/Units/Data/BehaviorModel.h"
#include "Scripts/Units/Enemies/EnemyController.h"
#include "Scripts/Zones/SpawnSearch.h"

namespace Corvane::Zones {

using namespace Engine;
using Units::Enemies::EnemyController;
using Units::Enemies::Waypoints;

namespace {

constexpr int WanderRouteLimit = 5; ///< A wanderer's route has fewer points than this.

} // namespace

void BaseZoneSpawner::Construct(Navigation::Grid::NavigationGrid& navigationGrid,
                                const Game::GameSettings* gameSettings) {
    _navigationGrid = navigationGrid;
    _gameSettings = gameSettings;
}

void BaseZoneSpawner::Awake() {
    _spawnTimer.Reset(spawnInterval);
    _spawnTimer.OnElapsed.Add(this, &BaseZoneSpawner::SpawnSingle);
}

float BaseZoneSpawner::CrewSpawnChance() const {
    return useLocalCrewSpawnChance || _gameSettings == nullptr ? crewSpawnChance : _gameSettings->boardingCrewChance;
}

// Makes one try a frame, so a crowded zone costs time rather than a long frame. The callback runs
// once, with the centre of a walkable cell or, after MaxTries, with the zone's own position, which
// is not tested.
Routine BaseZoneSpawner::GetSafePosition(float radius, Callback<Vector3> callback) {
    for (int attempt = 0; attempt < SpawnSearch::MaxTries; ++attempt) {
        const float angle = Random::Range(0.0f, 360.0f);
        const Vector3 point = VectorExtensions::GetPointInRandomRadius(GetTransform().Position(), angle, 0.0f, radius);
        const Vector2Int cell = _navigationGrid->WorldToGrid(point);
        if (_navigationGrid->IsWalkable(cell) && !SpawnSearch::IsInView(point)) {
            callback(_navigationGrid->GridToWorldCenter(cell));
            co_return;
        }
        co_await NextFrame();
    }
    callback(GetTransform().Position());
}

Routine BaseZoneSpawner::WaitForPool() {
    co_await NextFrame();
    // A zone without a pool has nothing to wait for and goes straight on.
    co_await Until([this] { return enemyPool == nullptr || enemyPool->IsReady(); });
}

// The position is taken as given, so the caller has to find a suitable one first.
Ref<EnemyController> BaseZoneSpawner::GetShip(Factions::Faction faction, Vector3 position) {
    if (enemyModels.empty()) {
        return nullptr;
    }
    const Ref<EnemyController> ship = enemyPool != nullptr ? enemyPool->GetFromPool<EnemyController>() : nullptr;
    if (!ship) {
        Log::Warning(
            fmt::format("[{}] enemyPool returned null (not ready yet?) - skipping spawn.", GetGameObject().Name()));
        return nullptr;
    }

    const Units::Data::AIUnitModel& model = *enemyModels[Random::Index(enemyModels.size())];
    const bool hasCrew = Random::Value() <= CrewSpawnChance();
    const Quaternion heading = SpawnSearch::RandomHeading();
    // Wanderers each get a random route of their own, while other ships share the zone's waypoints
    // in their set order.
    const bool wanders = model.behaviorModel->defaultState == Units::Data::DefaultState::Wander;
    ship->Init(model, faction, wanders ? GetRandomWaypointPath() : waypoints, position, heading, *this, hasCrew);
    ship->GetGameObject().SetName(fmt::format("{} Ship", faction));
    return ship;
}

Waypoints BaseZoneSpawner::GetRandomWaypointPath() const {
    // Shuffles a copy, so the zone's own waypoints keep their order for the ships that follow it.
    Waypoints route = waypoints;
    if (!route.empty()) {
        ListExtensions::Shuffle(route);
        // The upper bound is left out of the draw: eight waypoints give min(8, 5) = 5, hence a
        // route of 1 to 4 points.
        route.resize(static_cast<size_t>(Random::Range(1, std::min(static_cast<int>(route.size()), WanderRouteLimit))));
    }
    return route;
}

} // namespace Corvane::Zones
