/*
 * Turns the zones of a map's JSON into spawner objects under one "Enemies" object. AddZoneList
 * makes a holder for a list and calls AddZone for its entries, and BuildZone picks the kind of
 * spawner and fills in what both kinds share. Boss waters hold two such lists and a switch that
 * knows both holders and the boss. The spawners point into the UnitCatalogue for their pool and
 * models, so it has to outlive them.
 */
#include "Content/Enemies/Zones.h"

#include "Content/Enemies/UnitCatalogue.h"
#include "Content/Maps/SeaMap.h"
#include "Scripts/Zones/BossKillSpawnerSwitch.h"
#include "Scripts/Zones/SavableZoneSpawner.h"
#include "Scripts/Zones/ZoneSpawner.h"

namespace Content {

using namespace Engine;
using namespace Corvane::Zones;
using Corvane::Factions::Faction;

namespace {

// The position is set in world space although the point is a child. For a zone at [100, 50], a
// waypoint written as [110, 50] lies 10 units away from it, not 110.
Transform& AddPoint(GameObject& parent, std::string name, const JsonReader& position) {
    Transform& point = parent.CreateChild(std::move(name)).GetTransform();
    point.SetPosition(Vector3::FromXZ(position.As<Vector2>()));
    return point;
}

BaseZoneSpawner& AddSavedSpawner(GameObject& object, const JsonReader& entry) {
    auto& zone = object.AddComponent<SavableZoneSpawner>();
    zone.guid = entry.Get<std::string>("guid");
    zone.faction = entry.Get<Faction>("faction");
    return zone;
}

BaseZoneSpawner& AddFleetSpawner(GameObject& object, const JsonReader& entry) {
    auto& zone = object.AddComponent<ZoneSpawner>();
    zone.maxAliveShips = entry.Get<int>("maxAlive");
    zone.factionSpawnRatios = entry.Get<OrderedMap<Faction, float>>("factions");
    for (const auto& [faction, ratio] : zone.factionSpawnRatios) {
        // The list of factions is taken from the keys of the ratios, so the two cannot disagree. A
        // faction with a ratio of 0 is listed as well.
        zone.availableFactions.push_back(faction);
    }
    return zone;
}

BaseZoneSpawner& BuildZone(GameObject& object, const JsonReader& entry) {
    // The zone is placed before its points are added, because moving it afterwards would carry its
    // children along.
    object.GetTransform().SetPosition(Vector3::FromXZ(entry.Get<Vector2>("position")));
    BaseZoneSpawner& zone = entry.Has("guid") ? AddSavedSpawner(object, entry) : AddFleetSpawner(object, entry);
    UnitCatalogue& units = PerRun<UnitCatalogue>();
    zone.enemyPool = &units.enemyPool;
    entry.Read("spawnRadius", zone.spawnRadius);
    entry.Read("returnRadius", zone.returnRadius);
    entry.Read("interval", zone.spawnInterval);
    entry.Read("crewChance", zone.crewSpawnChance);
    // The mere presence of the key counts, so a "crewChance" of 0 is still the zone's own choice.
    zone.useLocalCrewSpawnChance = entry.Has("crewChance");
    for (const JsonReader& id : entry["enemies"].Items()) {
        zone.enemyModels.push_back(&units.Require(id));
    }
    for (const JsonReader& waypoint : entry.OptionalItems("waypoints")) {
        zone.waypoints.emplace_back(AddPoint(object, "Waypoint", waypoint));
    }
    if (entry.Has("hideBehind")) {
        zone.hideObstacle = AddPoint(object, "HideObstacle", entry["hideBehind"]);
    }
    return zone;
}

// The holder is created even when the key is absent, so boss waters have an object for "before"
// and for "after" even if one list is empty.
GameObject& AddZoneList(GameObject& parent, const JsonReader& owner, const std::string& key) {
    GameObject& list = parent.CreateChild(key);
    for (const JsonReader& entry : owner.OptionalItems(key)) {
        AddZone(list, entry);
    }
    return list;
}

void AddBossWaters(GameObject& parent, const JsonReader& entry) {
    GameObject& object = parent.CreateChild("BossWaters");
    auto& waters = object.AddComponent<BossKillSpawnerSwitch>();
    waters.boss =
        dynamic_cast<const Corvane::Units::Data::BossUnitModel*>(&PerRun<UnitCatalogue>().Require(entry["boss"]));
    if (waters.boss == nullptr) {
        entry["boss"].Fail("expected an enemy with a boss id");
    }
    waters.beforeKillObject = AddZoneList(object, entry, "before");
    waters.afterKillObject = AddZoneList(object, entry, "after");
}

} // namespace

void AddZones(const SeaMap& map) {
    GameObject& enemies = GameObject::Create("Enemies");
    AddZoneList(enemies, map.json, "zones");
    for (const JsonReader& entry : map.json.OptionalItems("bossWaters")) {
        AddBossWaters(enemies, entry);
    }
}

BaseZoneSpawner& AddZone(GameObject& parent, const JsonReader& entry) {
    // The builder keeps its own copy of the reader, so it does not hang on the caller's loop
    // variable.
    return Instantiate(
        entry.Get<std::string>("name"), [entry](GameObject& object) -> auto& { return BuildZone(object, entry); },
        parent.GetTransform());
}

} // namespace Content
