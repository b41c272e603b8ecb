#pragma once

#include "Engine/Render/ShaderProperty.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Routine.h"
#include "Scripts/Interfaces/IBurnVisual.h"

#include <vector>

namespace Engine {
class MeshRenderer;
class ParticleSystem;
} // namespace Engine

namespace Corvane::Components::Health {
class HealthComponent;
}

namespace Corvane::Units::Buildings {

/// Scars and chars a gate or a wall as it loses health, and shows its flames while it burns.
class GateDamageVisualizer final : public Engine::Component, public Interfaces::IBurnVisual {
public:
    /// These two are looked for around its object if they are left empty.
    Engine::Ref<Corvane::Components::Health::HealthComponent> healthComponent;
    std::vector<Engine::Ref<Engine::MeshRenderer>> gateRenderers;
    /// At full strength, each emits at the rate that the first is authored with.
    std::vector<Engine::Ref<Engine::ParticleSystem>> fireEffects;
    Engine::ShaderProperty burnProperty = "_Burn";
    Engine::ShaderProperty damageProperty = "_Damage";
    /// The shares of its health, 0..1, between which each of the two values rises from 0 to 1.
    float damageStartHealthPercent = 1.0f;
    float damageEndHealthPercent = 0.0f;
    float burnStartHealthPercent = 0.5f;
    float burnEndHealthPercent = 0.0f;
    float fireFadeOutDuration = 1.5f; ///< Seconds.

    void SetBurnVisual(float intensity) override;
    void SetFireVisual(float intensity) override;

private:
    void Awake() override { Initialize(); }
    void OnEnable() override;
    void OnDisable() override;

    void Initialize();
    void Apply();
    void HandleDeath();
    Engine::Routine FadeOutFire();

    Engine::RoutineHandle _fireFade;
    float _maxPartEmission = 0.0f;
    float _externalBurn = 0.0f;
    bool _isInitialized = false;
};

} // namespace Corvane::Units::Buildings
