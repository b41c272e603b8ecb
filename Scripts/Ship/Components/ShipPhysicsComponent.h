#pragma once

#include "Engine/Physics/HingeJoint.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Tween/Tween.h"

#include <optional>

namespace Engine {
class ParticleSystem;
}

namespace Corvane::Ship {
class ShipController;
}

namespace Corvane::Ship::Components {

/// Places, stops and releases a ship's two bodies: the root, which sails and stays level, and the hull, which hangs on
/// it and rolls.
class ShipPhysicsComponent final : public Engine::Component {
public:
    static constexpr float DefaultLinearDamping = 0.5f;

    Engine::Ref<Engine::Rigidbody> root;
    Engine::Ref<Engine::Rigidbody> body; ///< The hull, from Init on.
    float stopDamping = 50.0f;
    Engine::Ref<Engine::ParticleSystem> waterRippleFX; ///< Optional.

    /// Takes the ship's hull, and remembers how both bodies are set up.
    void Init(ShipController& shipInstance);
    /// Teleports the ship, and leaves it upright, at rest, free to move and set up as it was at Init.
    void Spawn(Engine::Vector3 position, std::optional<Engine::Quaternion> rotation = std::nullopt);
    void Despawn();
    /// It stays heavily braked until the next Spawn.
    void StopSmoothly(float duration);
    void SetKinematic(bool isKinematic);
    /// Call it before a jump, so that neither the hull nor its ripples are seen to travel.
    void SuppressInstantMovementArtifacts();
    /// Takes the hull off its hinge.
    void FreezeAll();

private:
    struct Defaults {
        float bodyAngularDamping = 0.0f;
        Engine::RigidbodyConstraints bodyConstraints{};
        Engine::RigidbodyConstraints rootConstraints{};
        bool useLimits = false;
        Engine::JointLimits limits;
        bool rootInterpolation = false;
        bool bodyInterpolation = false;
    };

    void FixedUpdate() override;

    void Place(Engine::Vector3 position, Engine::Quaternion rotation);
    void RestoreDefaults();
    void ReconnectJoint();
    void RestoreInterpolation();

    Engine::Ref<Engine::HingeJoint> _bodyJoint;
    Engine::Ref<Engine::Rigidbody> _cachedConnected;
    Defaults _defaults;
    Engine::Tween _stopTween;
    bool _restoreInterpolationPending = false;
};

} // namespace Corvane::Ship::Components
