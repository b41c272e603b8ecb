/*
 * Indexes the listed locations by id and by scene name, and answers look-ups from these two maps.
 * The maps are filled by Initialize or by the first look-up, whichever comes first.
 */
#include "Scripts/Services/Location/LocationsRegistry.h"

#include "Engine/Core/Log.h"

#include <fmt/format.h>

namespace Corvane::Services::Location {

using namespace Engine;
using Saves::LocationConfig;

namespace {

const OrderedMap<std::string, std::string> LegacySceneNameAliases{
    {"Location_0", "Map_1"}, {"Location_1", "Map_2"}, {"Location_2", "Map_3"}};

} // namespace

void LocationsRegistry::Initialize() {
    _idToLocation.Clear();
    _sceneToLocation.Clear();
    for (const LocationConfig* location : locations) {
        if (location == nullptr) {
            continue;
        }
        // The first location with an id wins; a later one is left out of both maps, so its scene
        // name is not registered through it either.
        if (_idToLocation.Contains(location->id)) {
            Log::Error(fmt::format("[LocationsRegistry] Duplicate ID: {} found in {}", location->id, location->name));
            continue;
        }
        _idToLocation[location->id] = location;
        _sceneToLocation[location->sceneName] = location;
    }
}

const LocationConfig* LocationsRegistry::GetById(int id) {
    EnsureInitialized();
    return _idToLocation.GetOr(id);
}

const LocationConfig* LocationsRegistry::GetBySceneName(const std::string& sceneName) {
    EnsureInitialized();
    // A current name goes before an alias: "Location_0" is looked up as "Map_1" only if no
    // location uses "Location_0" itself.
    return _sceneToLocation.GetOr(
        _sceneToLocation.Contains(sceneName) ? sceneName : LegacySceneNameAliases.GetOr(sceneName, sceneName));
}

void LocationsRegistry::EnsureInitialized() {
    if (_idToLocation.IsEmpty()) {
        Initialize();
    }
}

} // namespace Corvane::Services::Location
