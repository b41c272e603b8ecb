#pragma once

#include "Engine/Scene/Component.h"
#include "Scripts/Factions/Faction.h"
#include "Scripts/Interfaces/IShipSpawner.h"
#include "Scripts/Units/Enemies/Waypoints.h"
#include "Scripts/Utils/Timer.h"

namespace Engine {
class Camera;
}

namespace PoolingSystem {
class PoolController;
}

namespace Corvane::Game {
class GameSettings;
}

namespace Corvane::Navigation::Grid {
class NavigationGrid;
}

namespace Corvane::Units::Data {
class AIUnitModel;
}

namespace Corvane::Units::Enemies {
class EnemyController;
}

namespace Corvane::Zones {

/// A stretch of sea that is home to enemy ships. It puts them on open water where the player is not looking.
class BaseZoneSpawner : public Engine::Component, public Interfaces::IShipSpawner {
public:
    PoolingSystem::PoolController* enemyPool = nullptr;
    float spawnRadius = 50.0f;
    float spawnInterval = 5.0f;                               ///< Seconds until a lost ship is replaced.
    std::vector<const Units::Data::AIUnitModel*> enemyModels; ///< Each is as likely as the next.
    Units::Enemies::Waypoints waypoints;
    float crewSpawnChance = 0.3f;
    bool useLocalCrewSpawnChance = false; ///< Otherwise the game's tuning decides.
    float returnRadius = 100.0f;
    Engine::Ref<Engine::Transform> hideObstacle;

    void Construct(Navigation::Grid::NavigationGrid& navigationGrid, const Game::GameSettings* gameSettings);

    Engine::Transform& HomeTransform() const final { return GetTransform(); }
    float ReturnRadius() const final { return returnRadius; }
    Engine::Ref<Engine::Transform> HideObstacle() const final { return hideObstacle; }
    /// When it finds none it answers the zone's centre.
    Engine::Routine GetSafePosition(float radius, Engine::Callback<Engine::Vector3> callback) final;

    float CrewSpawnChance() const;

    virtual void SpawnSingle() = 0;

protected:
    void Awake() override;
    void Update() override { _spawnTimer.Update(false); }

    /// Ends once the scene has begun and the pool is filled.
    Engine::Routine WaitForPool();
    /// A ship of one of the zone's kinds. Empty when there are no kinds, or the pool has no ship.
    Engine::Ref<Units::Enemies::EnemyController> GetShip(Factions::Faction faction, Engine::Vector3 position);

    Utils::Timer _spawnTimer; ///< Runs out once, and then waits to be restarted.

private:
    /// One to four of the waypoints, in any order.
    Units::Enemies::Waypoints GetRandomWaypointPath() const;

    Engine::Ref<Navigation::Grid::NavigationGrid> _navigationGrid;
    const Game::GameSettings* _gameSettings = nullptr;
};

} // namespace Corvane::Zones
