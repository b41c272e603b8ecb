#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {
class Drawable;
class Material;
} // namespace Engine

namespace Corvane {
class WaterWavesController;
}

namespace Corvane::Services::Location {
class ILocationService;
}

namespace Corvane::Saves {
class LocationConfig;
}

namespace Corvane::Port {

class PortDecorationRegistry;

/// Dresses the port for the sea that the player is on, and keeps a steady breeze on its water.
class PortDecorationController final : public Engine::Component {
public:
    Engine::Ref<Engine::Transform> decorParent;             ///< Every child of it counts as decoration.
    Engine::Ref<Engine::Drawable> waterRenderer;            ///< May be empty.
    Engine::Ref<WaterWavesController> waterWavesController; ///< May be empty.
    Engine::Vector2 fixedWindDirection{1.0f, 0.0f};
    float fixedWindStrength = 1.0f;

    void Construct(Services::Location::ILocationService& locationService,
                   const PortDecorationRegistry* decorationRegistry);

    /// An unknown key leaves the port as it is.
    void ApplyLocation(std::string_view locationKey);
    void ClearDecor();

private:
    void Start() override;
    void LateUpdate() override;

    void HandleLocationChanged(const Saves::LocationConfig& config);
    void ApplyWater(const std::shared_ptr<Engine::Material>& material);

    Services::Location::ILocationService* _locationService = nullptr;
    const PortDecorationRegistry* _decorationRegistry = nullptr;
    std::shared_ptr<Engine::Material> _waterMaterial; ///< The water's own copy.
    float _windTime = 0.0f;
};

} // namespace Corvane::Port
