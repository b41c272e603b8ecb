/*
 * Builds each fort by joining two sources. A layout says where the parts stand, what role each one
 * has and how they are grouped, and the map's entry says which building fills each role, so one
 * layout can serve both weak and strong forts. AddFort creates the controller, and AddGroup adds
 * the parts of one group and returns them for it to keep.
 */
#include "Content/Forts/Forts.h"

#include "Content/Forts/BuildingCatalogue.h"
#include "Content/Forts/FortPart.h"
#include "Content/Maps/SeaMap.h"
#include "Content/Sea/SeaLook.h"
#include "Scripts/Units/Buildings/BuildingPart.h"
#include "Scripts/Units/Enemies/Buildings/BuildingEnemyController.h"

namespace Content {

using namespace Engine;
using namespace Corvane::Units::Enemies::Buildings;

namespace {

constexpr std::string_view CoreRole = "core";

BuildingGroup AddGroup(GameObject& fort, const JsonReader& plan, const JsonReader& kinds, std::string_view biome) {
    // The key does two jobs: its presence makes the group share health, and its value is the
    // multiplier. With "sharedHealth": 1.5 the flag is true and the multiplier 1.5.
    BuildingGroup group{.groupName = plan.Get<std::string>("name"), .shareHealth = plan.Has("sharedHealth")};
    plan.Read("sharedHealth", group.groupHealthMultiplier);
    for (const JsonReader& place : plan["parts"].Items()) {
        const auto role = place.Get<std::string>("role");
        const BuildingKind& kind = PerRun<BuildingCatalogue>().Require(kinds[role]);
        // A kind with no health is allowed only in a group that shares it. The error points at the
        // map's choice of building, not at the layout.
        if (!group.shareHealth && kind.building.baseHealth <= 0.0f) {
            kinds[role].Fail("this part needs health of its own");
        }
        auto& part = AddFortPart(fort, kind, biome, place.Get<Vector2>("position"), place.GetOr("yaw", 0.0f));
        if (role == CoreRole) {
            part.isCore = true;
            // This overrides the None that AddUnit has set, so it must come after AddFortPart.
            part.unitEntity->markerType = Corvane::Markers::MarkerType::Faction; // One marker is enough for a fort.
        }
        group.parts.emplace_back(part);
    }
    return group;
}

void AddFort(const SeaMap& map, const JsonReader& entry, const JsonReader& layouts) {
    const auto layout = entry.Get<std::string>("layout");
    // Checked here so that the error names the map's entry, where the wrong name stands, and not
    // the layout file.
    if (!layouts.Has(layout)) {
        entry["layout"].Fail(fmt::format("there is no layout called \"{}\"", layout));
    }
    // The core's building id is also the fort's id, so two forts with the same core would share
    // one.
    const auto id = entry["parts"].Get<std::string>(CoreRole);
    GameObject& object = map.Land().CreateChild(id);
    object.GetTransform().SetPositionAndRotation(Vector3::FromXZ(entry.Get<Vector2>("position")),
                                                 Quaternion::Euler(0.0f, entry.GetOr("yaw", 0.0f), 0.0f));
    auto& fort = object.AddComponent<BuildingEnemyController>();
    fort.buildingId = id;
    fort.faction = entry.Get<Corvane::Factions::Faction>("faction");
    entry.Read("restoreHours", fort.restoreCooldownHours);
    for (const JsonReader& plan : layouts[layout].Items()) {
        // The biome comes from the map's look, so the same entry gets other models on another map.
        fort.groups.push_back(AddGroup(object, plan, entry["parts"], map.Look().name));
    }
}

} // namespace

void AddForts(const SeaMap& map) {
    // Read once and shared by all forts of the map.
    const JsonReader layouts = JsonReader::Load("Data/FortLayouts.json");
    for (const JsonReader& entry : map.json.OptionalItems("forts")) {
        AddFort(map, entry, layouts);
    }
}

} // namespace Content
