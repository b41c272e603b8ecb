#pragma once

#include "Engine/Core/DataAsset.h"
#include "Engine/Core/OrderedMap.h"
#include "Engine/Scene/Container.h"
#include "Scripts/Saves/LocationConfig.h"

namespace Corvane::Services::Location {

/// Every sea. The look-ups answer null for what is none.
class LocationsRegistry final : public Engine::DataAsset, public Engine::IInitializable {
public:
    std::vector<const Saves::LocationConfig*> locations; ///< The first is where a new player starts.

    void Initialize() override;

    const Saves::LocationConfig* GetById(int id);

    /// Also knows the names that the scenes had in older versions.
    const Saves::LocationConfig* GetBySceneName(const std::string& sceneName);

    const Saves::LocationConfig* GetDefaultLocation() const { return locations.empty() ? nullptr : locations.front(); }

private:
    void EnsureInitialized();

    Engine::OrderedMap<int, const Saves::LocationConfig*> _idToLocation;
    Engine::OrderedMap<std::string, const Saves::LocationConfig*> _sceneToLocation;
};

} // namespace Corvane::Services::Location
