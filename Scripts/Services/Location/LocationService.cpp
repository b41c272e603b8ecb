/*
 * Ties the stored location id to the scenes that the player enters. A sea is entered either by
 * TravelTo, which also loads its scene, or by a change of the active scene, and both ways go
 * through Enter. The registry turns ids and scene names into configs, while the save holds only
 * the id.
 */
#include "Scripts/Services/Location/LocationService.h"

#include "Engine/Scene/SceneManager.h"
#include "Scripts/Saves/LocationSave.h"
#include "Scripts/Services/Location/LocationsRegistry.h"
#include "Scripts/Services/Scene/ISceneLoader.h"

namespace Corvane::Services::Location {

using namespace Engine;
using Saves::LocationConfig;

LocationService::LocationService(Saves::LocationSave& locationSave, LocationsRegistry& registry,
                                 Scene::ISceneLoader& sceneLoader)
    : _locationSave(&locationSave), _registry(&registry), _sceneLoader(&sceneLoader) {
    SceneManager::OnActiveSceneChanged().Add(this, &LocationService::HandleActiveSceneChanged);
    InitializeDefaultIfNeeded();
}

int LocationService::CurrentLocationId() const {
    return _locationSave->CurrentLocationId();
}

std::string LocationService::CurrentSceneName() const {
    const LocationConfig* const location = CurrentLocationConfig();
    return location != nullptr ? location->sceneName : "Port";
}

const LocationConfig* LocationService::CurrentLocationConfig() const {
    const LocationConfig* const stored = _registry->GetById(CurrentLocationId());
    return stored != nullptr ? stored : _registry->GetDefaultLocation();
}

void LocationService::TravelTo(int locationId) {
    if (const LocationConfig* const location = _registry->GetById(locationId)) {
        // Entering comes before the load, so listeners hear of the new sea while the old scene
        // still stands. When the new scene becomes active, its id is already stored and the event
        // is not raised again.
        Enter(*location);
        _sceneLoader->Load(location->sceneName, {}, /*showProgress=*/true);
    }
}

void LocationService::InitializeDefaultIfNeeded() {
    if (const LocationConfig* const location = _registry->GetDefaultLocation()) {
        _locationSave->InitializeDefault(location->id);
    }
}

void LocationService::HandleActiveSceneChanged(const std::string& sceneName) {
    const LocationConfig* const location = _registry->GetBySceneName(sceneName);
    // A scene that belongs to no sea, such as a port, leaves the stored one in place.
    if (location != nullptr && location->id != CurrentLocationId()) {
        Enter(*location);
    }
}

void LocationService::Enter(const LocationConfig& location) {
    // Stored before the event, so that a listener asking for the current location gets the new
    // one.
    _locationSave->SetLocation(location.id);
    OnLocationChanged.Raise(location);
}

} // namespace Corvane::Services::Location
