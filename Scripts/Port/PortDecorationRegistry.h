#pragma once

#include "Engine/Core/DataAsset.h"
#include "Engine/Scene/Template.h"
#include "Scripts/Game/GlobalEnvironmentParameters.h"

namespace Engine {
class Material;
}

namespace Corvane::Port {

/// How the port looks on one sea.
struct PortLocationDecorConfig {
    std::string locationKey; ///< That sea's scene name.
    std::shared_ptr<Engine::Material> waterMaterial;
    Engine::Template<Engine::Transform> decorTemplate; ///< May be unset.
    Game::GlobalEnvironmentParameters lightingParams;
};

/// The looks of the port.
class PortDecorationRegistry final : public Engine::DataAsset {
public:
    std::vector<PortLocationDecorConfig> configs;

    /// The first with this key; null when there is none.
    const PortLocationDecorConfig* GetByKey(std::string_view locationKey) const {
        const auto found = std::ranges::find(configs, locationKey, &PortLocationDecorConfig::locationKey);
        return found != configs.end() ? &*found : nullptr;
    }
};

} // namespace Corvane::Port
