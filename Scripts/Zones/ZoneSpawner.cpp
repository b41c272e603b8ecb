/*
 * Fills a zone with a mix of factions and tops it up as ships are lost. Awake turns the factions'
 * shares into percentages, on which both the opening wave and later random picks rely. Each ship
 * then takes the same path: a search for a position, SpawnAt once a point is found, and a place in
 * the list of living ships until its death.
 */
#include "Scripts/Zones/ZoneSpawner.h"

#include "Engine/Scene/Random.h"
#include "Scripts/Units/Enemies/EnemyController.h"

#include <algorithm>

namespace Corvane::Zones {

using namespace Engine;
using Factions::Faction;
using Units::Enemies::EnemyController;

namespace {

constexpr float Whole = 100.0f;

} // namespace

void ZoneSpawner::Awake() {
    BaseZoneSpawner::Awake();
    NormalizeRatios();
}

void ZoneSpawner::Update() {
    if (autoSpawn && !IsFull()) {
        BaseZoneSpawner::Update();
    }
}

void ZoneSpawner::NormalizeRatios() {
    OrderedMap<Faction, float> ratios;
    for (const Faction faction : availableFactions) {
        // A negative share counts as zero. Since the map is rebuilt from the available factions,
        // shares given to others are dropped.
        ratios[faction] = std::max(0.0f, factionSpawnRatios.GetOr(faction));
    }
    float sum = 0.0f;
    for (const auto& [faction, ratio] : ratios) {
        sum += ratio;
    }
    for (auto& [faction, ratio] : ratios) {
        // Shares of 1 and 3 become 25 and 75. If none is positive, four factions get 25 each.
        // Without factions the loop has no turns, so nothing is divided by zero.
        ratio = sum > 0.0f ? ratio * Whole / sum : Whole / static_cast<float>(ratios.Size());
    }
    factionSpawnRatios = std::move(ratios);
}

Routine ZoneSpawner::SpawnInitialWave() {
    co_await WaitForPool();
    if (!autoSpawn) {
        co_return;
    }
    for (const auto& [faction, count] : CalculateInitialShipCounts()) {
        for (int index = 0; index < count; ++index) {
            Spawn(faction);
        }
    }
}

OrderedMap<Faction, int> ZoneSpawner::CalculateInitialShipCounts() const {
    OrderedMap<Faction, int> counts;
    std::vector<std::pair<Faction, float>> remainders;
    int unassigned = maxAliveShips;
    for (const auto& [faction, ratio] : factionSpawnRatios) {
        const float exact = ratio * static_cast<float>(maxAliveShips) / Whole;
        const int count = Math::FloorToInt(exact);
        counts[faction] = count;
        remainders.emplace_back(faction, exact - static_cast<float>(count));
        unassigned -= count;
    }
    // Rounding down leaves ships over, and they go to the largest remainders. Ten ships at 55, 25
    // and 20 percent give 5.5, 2.5 and 2, so 5, 2 and 2 with one left. The stable sort settles the
    // tie in the map's order, making it 6, 2 and 2.
    std::stable_sort(remainders.begin(), remainders.end(),
                     [](const auto& a, const auto& b) { return a.second > b.second; });
    for (const auto& [faction, remainder] : remainders) {
        if (unassigned-- > 0) {
            ++counts[faction];
        }
    }
    return counts;
}

void ZoneSpawner::SpawnSingle() {
    if (!IsFull() && !factionSpawnRatios.IsEmpty()) {
        Spawn(PickFactionByRatio());
    }
}

Faction ZoneSpawner::PickFactionByRatio() const {
    const float roll = Random::Range(0.0f, Whole);
    float sum = 0.0f;
    for (const auto& [faction, ratio] : factionSpawnRatios) {
        sum += ratio;
        // With shares of 25 and 75, a roll of 40 passes the first sum and stops at the second,
        // 100.
        if (roll <= sum) {
            return faction;
        }
    }
    // Rounding can leave the sum just under 100, so a roll at the very top may match no faction.
    // The map must not be empty here, which SpawnSingle checks.
    return factionSpawnRatios.begin()->first;
}

void ZoneSpawner::Spawn(Faction faction) {
    StartRoutine(GetSafePosition(spawnRadius, {this, [this, faction](Vector3 point) { SpawnAt(faction, point); }}));
}

void ZoneSpawner::SpawnAt(Faction faction, Vector3 point) {
    if (const Ref<EnemyController> ship = GetShip(faction, point)) {
        ship->OnDeath.Add(this, &ZoneSpawner::HandleShipDeath);
        _aliveShips.push_back(ship);
        // The timer restarts when a ship arrives, not when its search begins.
        _spawnTimer.Reset();
    }
}

void ZoneSpawner::HandleShipDeath(EnemyController& ship) {
    ship.OnDeath.Remove(this, &ZoneSpawner::HandleShipDeath);
    std::erase(_aliveShips, Ref(ship));
}

} // namespace Corvane::Zones
