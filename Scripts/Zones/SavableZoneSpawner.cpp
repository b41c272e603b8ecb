/*
 * Keeps a single ship in its zone and carries the wait for its return across scenes and sessions.
 * Once the pool is ready, Load either resumes the saved countdown or sends for the ship. The ship
 * arrives through a position search that ends in SpawnAt, and its death restarts the timer and
 * saves. The base's update runs only while no ship is held.
 */
#include "Scripts/Zones/SavableZoneSpawner.h"

#include "Engine/Scene/Time.h"
#include "Scripts/Bootstrap/BootstrapState.h"
#include "Scripts/Saves/TimeSave.h"
#include "Scripts/Saves/ZonesSave.h"
#include "Scripts/Units/Enemies/EnemyController.h"

namespace Corvane::Zones {

using namespace Engine;

void SavableZoneSpawner::Construct(Navigation::Grid::NavigationGrid& navigationGrid,
                                   const Game::GameSettings* gameSettings, const Saves::TimeSave& timeSave,
                                   Saves::ZonesSave& zonesSave, const Bootstrap::BootstrapState& bootstrapState) {
    BaseZoneSpawner::Construct(navigationGrid, gameSettings);
    _lastOnlineSave = &timeSave;
    _zonesSave = &zonesSave;
    _bootstrapState = &bootstrapState;
}

void SavableZoneSpawner::Update() {
    if (!_ship) {
        BaseZoneSpawner::Update();
    }
}

Routine SavableZoneSpawner::LoadWhenReady() {
    co_await WaitForPool();
    if (_bootstrapState->initialized) {
        Load();
    }
}

void SavableZoneSpawner::Load() {
    _isLoaded = true;
    const std::shared_ptr<Saves::ZoneSaveData> saved = _zonesSave->TryGet(guid);
    const auto secondsAway = static_cast<float>(Time::UtcNow().SecondsSince(_lastOnlineSave->LastGameplay()));
    // The time away counts towards the wait: 300 seconds saved and 120 away leave 180. A zone
    // never saved, or saved with its ship alive, gets 0 and spawns at once.
    const float secondsLeft = !saved || saved->isAlive ? 0.0f : saved->timer - secondsAway;
    if (secondsLeft > 0.0f) {
        // The timer is set by elapsed time, so with a duration of 600 and 180 left it starts at
        // 420.
        _spawnTimer.SetElapsedTime(_spawnTimer.Duration() - secondsLeft);
    } else {
        SpawnSingle();
        _spawnTimer.Reset();
    }
}

void SavableZoneSpawner::Save() const {
    // A zone destroyed before Load has run would otherwise overwrite the saved countdown with its
    // starting values.
    if (_isLoaded) {
        _zonesSave->Save(
            std::make_shared<Saves::ZoneSaveData>(Saves::ZoneSaveData{guid, _spawnTimer.Remained(), _wasAlive}));
    }
}

void SavableZoneSpawner::SpawnSingle() {
    if (!_ship) {
        // Set before the search ends, so a save made meanwhile records the ship as alive and the
        // next load sends for it again.
        _wasAlive = true;
        StartRoutine(GetSafePosition(spawnRadius, {this, &SavableZoneSpawner::SpawnAt}));
    }
}

void SavableZoneSpawner::SpawnAt(Vector3 point) {
    // _ship stays null while a search runs, so a second one can start; whichever point comes later
    // is dropped here.
    if (_ship) {
        return;
    }
    _ship = GetShip(faction, point);
    if (_ship) {
        _ship->OnDeath.Add(this, &SavableZoneSpawner::HandleShipDeath);
    }
}

void SavableZoneSpawner::HandleShipDeath() {
    _ship->OnDeath.Remove(this, &SavableZoneSpawner::HandleShipDeath);
    _ship = nullptr;
    _wasAlive = false;
    _spawnTimer.Reset();
    // Saved after the reset, so that the stored countdown is the fresh one.
    Save();
}

} // namespace Corvane::Zones
