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

/// Keeps an overhead camera above the water that the main camera sees, and tells the water's material where its picture
/// lies.
class WaterWavesController final : public Engine::Component {
public:
    Engine::Ref<Engine::Drawable> waterRenderer;
    Engine::Ref<Engine::Camera> waveCamera; ///< Orthographic, on or below this object.
    bool doNotMove = false;
    float waterHeight = 0.0f;
    float coverageMargin = 3.0f;
    float maxViewDistance = 800.0f;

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
