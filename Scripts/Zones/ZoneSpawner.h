#pragma once

#include "Engine/Core/OrderedMap.h"
#include "Scripts/Zones/BaseZoneSpawner.h"

namespace Corvane::Zones {

/// A zone that fills itself with ships when the scene opens, and then replaces lost ones one at a time.
class ZoneSpawner final : public BaseZoneSpawner {
public:
    int maxAliveShips = 10;
    bool autoSpawn = true;
    std::vector<Factions::Faction> availableFactions; ///< Without any, it stays empty.
    /// Shares of the available factions, which are scaled to percentages on waking. Without any, all are equal.
    Engine::OrderedMap<Factions::Faction, float> factionSpawnRatios;

    void SpawnSingle() override;

    const std::vector<Engine::Ref<Units::Enemies::EnemyController>>& AliveShips() const { return _aliveShips; }

private:
    void Awake() override;
    void Start() override { StartRoutine(SpawnInitialWave()); }
    void Update() override;

    void NormalizeRatios();
    Engine::Routine SpawnInitialWave();
    Engine::OrderedMap<Factions::Faction, int> CalculateInitialShipCounts() const;
    Factions::Faction PickFactionByRatio() const;
    void Spawn(Factions::Faction faction);
    void SpawnAt(Factions::Faction faction, Engine::Vector3 point);
    void HandleShipDeath(Units::Enemies::EnemyController& ship);
    bool IsFull() const { return static_cast<int>(_aliveShips.size()) >= maxAliveShips; }

    std::vector<Engine::Ref<Units::Enemies::EnemyController>> _aliveShips;
};

} // namespace Corvane::Zones
