#pragma once

#include "Scripts/Services/Location/ILocationService.h"

namespace Corvane::Saves {
class LocationSave;
}

namespace Corvane::Services::Scene {
class ISceneLoader;
}

namespace Corvane::Services::Location {

class LocationsRegistry;

/// Keeps the location record in step with the seas that the player enters, and sails from one to the next.
class LocationService final : public Engine::Object, public ILocationService {
public:
    LocationService(Saves::LocationSave& locationSave, LocationsRegistry& registry, Scene::ISceneLoader& sceneLoader);

    int CurrentLocationId() const override;
    std::string CurrentSceneName() const override;
    const Saves::LocationConfig* CurrentLocationConfig() const override;
    void TravelTo(int locationId) override;
    void InitializeDefaultIfNeeded() override;

private:
    void HandleActiveSceneChanged(const std::string& sceneName);
    void Enter(const Saves::LocationConfig& location);

    Saves::LocationSave* _locationSave;
    LocationsRegistry* _registry;
    Scene::ISceneLoader* _sceneLoader;
};

} // namespace Corvane::Services::Location
