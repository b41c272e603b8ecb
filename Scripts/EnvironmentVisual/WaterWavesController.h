#pragma once

#include "Engine/Core/Vector3.h"
#include "Engine/Scene/Component.h"

#include <memory>

namespace Engine {
class Camera;
class Drawable;
class Material;
} // namespace Engine

namespace Corvane {

/// Keeps an overhead camera above the water that the main camera sees, and hands the water its picture: the wakes,
/// splashes and churned water that the wave layer holds, and where on the sea that picture lies.
class WaterWavesController final : public Engine::Component {
public:
    Engine::Ref<Engine::Drawable> waterRenderer;
    Engine::Ref<Engine::Camera> waveCamera; ///< Orthographic, square, looking down, on or below this object.
    bool doNotMove = false;
    float waterHeight = 0.0f;    ///< World y of the water's plane.
    float coverageMargin = 3.0f; ///< How many times the seen water the picture covers, to hide its edge.
    float maxViewDistance = 800.0f;
    Engine::Ref<Engine::Camera> mainCamera; ///< The main camera when it wakes, unless set.

    /// After the water was given another material. Answers the water's own copy of it.
    std::shared_ptr<Engine::Material> RefreshMaterial();

private:
    void Awake() override;
    void LateUpdate() override;

    void CoverView(const Engine::Camera& mainCamera);
    Engine::Vector3 ProjectOnWater(const Engine::Camera& mainCamera, Engine::Vector2 viewportPoint) const;
    void UpdateMaterial() const;

    std::shared_ptr<Engine::Material> _waterMaterial;
    float _initialWaveCameraSize = 0.0f;
};

} // namespace Corvane
