#pragma once

#include "Engine/Render/ShaderProperty.h"
#include "Engine/Scene/Component.h"
#include "Scripts/Interfaces/IBurnVisual.h"

#include <memory>

namespace Engine {
class Material;
class MeshRenderer;
class ParticleSystem;
} // namespace Engine

namespace Corvane::Ship::Components {

/// Shows what a ship has been through: shot holes, charring and open flames. Every intensity is 0 to 1.
class ShipDamageVisualizer final : public Engine::Component, public Interfaces::IBurnVisual {
public:
    std::vector<Engine::Ref<Engine::MeshRenderer>> shipRenderers;
    /// All of them emit at the first one's authored rate when the fire is at its height.
    std::vector<Engine::Ref<Engine::ParticleSystem>> fireEffects;

    /// Begins a life undamaged. The material may be null.
    void Init(std::shared_ptr<Engine::Material> sailsMaterial);
    void SetFireVisual(float intensity) override;
    void SetBurnVisual(float intensity) override { SetBurnShipVis(intensity); }
    void SetBurnShipVis(float intensity);
    void SetBasicShipDamageVisual(float intensity);

private:
    void SetOnMaterials(Engine::ShaderProperty property, float value);

    std::shared_ptr<Engine::Material> _shipMat; ///< Null before Init.
    std::shared_ptr<Engine::Material> _sailsMat;
    float _maxPartEmission = 0.0f;
};

} // namespace Corvane::Ship::Components
