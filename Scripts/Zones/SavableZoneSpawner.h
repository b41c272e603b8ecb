#pragma once

#include "Scripts/Zones/BaseZoneSpawner.h"

#include <string>

namespace Corvane::Saves {
class TimeSave;
class ZonesSave;
} // namespace Corvane::Saves

namespace Corvane::Bootstrap {
struct BootstrapState;
}

namespace Corvane::Zones {

/// The home of one notable ship, such as a boss. Once sunk it stays away for the whole spawn interval, which also runs
/// while the player is in port or not playing.
class SavableZoneSpawner final : public BaseZoneSpawner {
public:
    Factions::Faction faction = Factions::Faction::British;
    std::string guid; ///< Saves store it; no two zones of any seas share one.

    void Construct(Navigation::Grid::NavigationGrid& navigationGrid, const Game::GameSettings* gameSettings,
                   const Saves::TimeSave& timeSave, Saves::ZonesSave& zonesSave,
                   const Bootstrap::BootstrapState& bootstrapState);

    void SpawnSingle() override;

    Engine::Ref<Units::Enemies::EnemyController> AliveShip() const { return _ship; }

private:
    void Start() override { StartRoutine(LoadWhenReady()); }
    void Update() override;
    void OnDestroy() override { Save(); }

    Engine::Routine LoadWhenReady();
    void Load();
    void Save() const;
    void SpawnAt(Engine::Vector3 point);
    void HandleShipDeath();

    const Saves::TimeSave* _lastOnlineSave = nullptr;
    Saves::ZonesSave* _zonesSave = nullptr;
    const Bootstrap::BootstrapState* _bootstrapState = nullptr;
    Engine::Ref<Units::Enemies::EnemyController> _ship;
    bool _wasAlive = false; ///< From when the ship is sent for until it sinks.
    bool _isLoaded = false; ///< Before that, the zone knows less than the save does.
};

} // namespace Corvane::Zones
