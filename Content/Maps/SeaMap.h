#pragma once

#include "Engine/Core/JsonReader.h"
#include "Engine/Core/OrderedMap.h"
#include "Engine/Core/Ref.h"

namespace Engine {
class GameObject;
}

namespace Content {

struct SeaLook;

/// A file of Assets/Maps while its scene is being built. Making it lays out the "islands"; the builders of the other
/// sections read theirs from `json`, and stand what they build on the islands' sites.
class SeaMap {
public:
    /// Whose name is the biome of all that is built here: "Tropical".
    const SeaLook& Look() const { return *_look; }
    /// The parent of all that stands in the water, at the origin and on the layer of obstacles.
    Engine::GameObject& Land() const { return *_land; }

    const std::string sceneName;
    const Engine::JsonReader json;

    explicit SeaMap(std::string scene);

    /// Puts a model where an entry says: on a site, `{"island": "home", "site": 0}`, or in open water, `{"position":
    /// [x, z], "yaw": 90}`. See PlaceLand.
    Engine::GameObject& Place(const Engine::JsonReader& entry, std::string_view model) const;

private:
    std::string BiomeModel(const Engine::JsonReader& entry) const;

    const SeaLook* _look;
    Engine::Ref<Engine::GameObject> _land;
    Engine::OrderedMap<std::string, Engine::Ref<Engine::GameObject>> _islands; ///< Those that have an "id".
};

} // namespace Content
