/*
 * Reads a map's file and stands its islands and scenery in the scene, then lets the builders of
 * other sections place their models through it. Islands with an id are remembered, so that later
 * entries can name them.
 */
#include "Content/Maps/SeaMap.h"

#include "Content/Sea/SeaCatalogue.h"
#include "Content/Sea/Seascape.h"
#include "Engine/Render/Model.h"
#include "Engine/Scene/PerRun.h"
#include "Engine/Scene/Transform.h"
#include "Scripts/Game/Layers.h"

namespace Content {

using namespace Engine;

// The order of the members matters: json is loaded by sceneName, because scene has been moved from
// by then, and _look needs json.
SeaMap::SeaMap(std::string scene)
    : sceneName(std::move(scene)),
      json(JsonReader::Load(fmt::format("Maps/{}.json", sceneName))),
      _look(&PerRun<SeaCatalogue>().Look(json.Get<std::string>("look"))),
      _land(GameObject::Create("Land")) {
    _land->SetLayer(Corvane::Layers::Obstacle);
    for (const JsonReader& entry : json["islands"].Items()) {
        GameObject& island = Place(entry, BiomeModel(entry));
        if (entry.Has("id")) {
            _islands[entry.Get<std::string>("id")] = island;
        }
    }
    // Comes after the islands, since scenery may stand on a site of one of them.
    for (const JsonReader& entry : json.OptionalItems("scenery")) {
        Place(entry, BiomeModel(entry));
    }
}

GameObject& SeaMap::Place(const JsonReader& entry, std::string_view model) const {
    if (!entry.Has("island")) {
        return PlaceLand(*_land, model, entry.Get<Vector2>("position"), entry.GetOr("yaw", 0.0f));
    }
    const Ref<GameObject> island = _islands.GetOr(entry.Get<std::string>("island"));
    if (!island) {
        entry["island"].Fail("no island has this id");
    }
    const int site = entry.GetOr("site", 0);
    if (!island->GetTransform().Find(fmt::format("Site_{}", site))) {
        entry.Fail(fmt::format("that island has no site {}", site));
    }
    return PlaceOnSite(*island, site, model);
}

std::string SeaMap::BiomeModel(const JsonReader& entry) const {
    std::string model = _look->name + entry.Get<std::string>("model");
    if (!Model::Exists(model)) {
        entry["model"].Fail(fmt::format("there is no model \"{}\"", model));
    }
    // A sea's land may come in several variants of a model ("VolcanicOutpost", "VolcanicOutpost_2", ...), so that
    // islands of one kind do not all look alike. Each island keeps its own by its id, whatever else the map holds.
    int variants = 1;
    // Stops at the first gap: with _2 and _4 but no _3, the count is 2.
    while (Model::Exists(fmt::format("{}_{}", model, variants + 1))) {
        ++variants;
    }
    if (variants > 1 && entry.Has("id")) {
        // This is 32-bit FNV-1a, whose unsigned product is meant to wrap. The cast makes bytes
        // above 127 hash alike whether char is signed or not.
        uint32_t hash = 2166136261u;
        for (const char letter : entry.Get<std::string>("id")) {
            hash = (hash ^ static_cast<uint8_t>(letter)) * 16777619u;
        }
        // With three variants, a remainder of 0 keeps the plain name, 1 gives _2 and 2 gives _3.
        // Adding a variant changes the divisor, so existing islands may change their models.
        if (const uint32_t variant = hash % static_cast<uint32_t>(variants); variant > 0) {
            model = fmt::format("{}_{}", model, variant + 1);
        }
    }
    return model;
}

} // namespace Content
