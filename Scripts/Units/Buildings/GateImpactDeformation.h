#pragma once

#include "Engine/Core/Vector3.h"
#include "Engine/Render/ShaderProperty.h"
#include "Engine/Scene/Component.h"
#include "Engine/Tween/Tween.h"

#include <vector>

namespace Engine {
class MeshRenderer;
}

namespace Corvane {
class Hurtbox;
}

namespace Corvane::Components::Health {
class HealthComponent;
}

namespace Corvane::Interfaces {
class IDamageSource;
}

namespace Corvane::Units::Buildings {

/// Makes a gate flinch from every hit: it tilts, and a dent springs back. It turns its own object.
class GateImpactDeformation final : public Engine::Component {
public:
    /// These three are looked for around its object if they are left empty.
    Engine::Ref<Hurtbox> hurtbox;
    Engine::Ref<Corvane::Components::Health::HealthComponent> healthComponent;
    std::vector<Engine::Ref<Engine::MeshRenderer>> gateRenderers;
    Engine::Ref<Engine::Transform> referenceTransform; ///< Tells the front from the back; by default its parent.

    Engine::ShaderProperty hitProgressProperty = "_HitProgress";
    float maxDeformation = 0.5f;
    float hitDuration = 0.1f;
    float recoverDuration = 0.8f;
    Engine::Ease hitEase = Engine::Ease::Linear;
    Engine::Ease recoverEase = Engine::Ease::OutElastic;

    bool onlyDeformOnRam = false;
    /// If so, the flinch grows with the share of its health that the hit took, times these multipliers.
    bool useDamagePercentIntensity = true;
    float damageDeformationMultiplier = 1.0f;
    float damageRotationMultiplier = 30.0f;

    Engine::Vector3 rotationAxis = Engine::Vector3::Forward;
    float rotationDirectionMultiplier = 1.0f;
    float maxRotationAngle = 10.0f; ///< Degrees.
    float rotationDuration = 0.15f;
    float rotationRecoverDuration = 0.5f;
    Engine::Ease rotationEase = Engine::Ease::OutQuad;
    Engine::Ease rotationRecoverEase = Engine::Ease::InOutQuad;
    float randomAngleVariation = 0.2f; ///< As a share of the angle, either way.

    void ApplyImpact(float targetDeformation, float targetRotationAngle);
    void ApplyDeformation(float deformation) { ApplyImpact(deformation, 0.0f); }

    /// For tuning: a hit from the front.
    void SimulateRamHit() { Flinch(1.0f, 1.0f, 1.0f); }
    void SimulateCannonballHit() { Flinch(1.0f, CannonballStrength, CannonballStrength); }

private:
    static constexpr float CannonballStrength = 0.3f; ///< Of a ram's.

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void Initialize();
    void HandleDamaged(const Interfaces::IDamageSource& source, float damage);
    /// 1 for a source in front of it, -1 for one behind.
    float SideOf(const Interfaces::IDamageSource& source) const;
    void Flinch(float side, float dentStrength, float tiltStrength);
    Engine::Tween TweenDent(float to, float seconds);

    Engine::Tween _activeTween;
    Engine::Vector3 _initialLocalRotation;
    float _currentDeformation = 0.0f;
};

} // namespace Corvane::Units::Buildings
