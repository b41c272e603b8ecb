#pragma once

namespace Engine {
class GameObject;
class JsonReader;
} // namespace Engine

namespace Corvane::Zones {
class BaseZoneSpawner;
}

namespace Content {

class SeaMap;

/// The waters in which a map's enemies live: its "zones", and its "bossWaters", which hold one list of zones "before"
/// their "boss" is sunk and another "after".
void AddZones(const SeaMap& map);

/// One zone, as a child of the parent. It has a "name", a "position" [x, z], the ids of its "enemies" and its
/// "waypoints". One with a "guid" and a "faction" keeps a single ship whose fate is saved; any other keeps "maxAlive"
/// ships, shared among "factions" by percentage. Optional: "spawnRadius", "returnRadius", "interval" (seconds until a
/// ship is replaced), "crewChance" and "hideBehind" [x, z].
Corvane::Zones::BaseZoneSpawner& AddZone(Engine::GameObject& parent, const Engine::JsonReader& entry);

} // namespace Content
