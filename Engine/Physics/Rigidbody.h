#pragma once

#include "Engine/Core/Quaternion.h"
#include "Engine/Scene/Component.h"

#include <memory>
#include <optional>

namespace Engine {
namespace Detail {
class Body;
}

/// How the vector given to AddForce or AddTorque is meant.
enum class ForceMode {
    Force,        ///< Per second, divided by the mass.
    Acceleration, ///< Per second, whatever the mass.
    Impulse,      ///< All at once, divided by the mass.
};

/// What a body may not do, combined with `|`. Positions are along the world's axes, rotations about the body's own.
enum class RigidbodyConstraints : uint8_t {
    None = 0,
    FreezePositionX = 1,
    FreezePositionY = 2,
    FreezePositionZ = 4,
    FreezeRotationX = 8,
    FreezeRotationY = 16,
    FreezeRotationZ = 32,
    FreezePosition = 7,
    FreezeRotation = 56,
    FreezeAll = 63,
};

constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<int>(a) | static_cast<int>(b));
}

/// Lets physics move its object. Its shape is every collider on the object and below it, down to the next body.
/// Setting the transform, or one above it, teleports the body; when physics moves a parent body, a dynamic child
/// stays where it is in the world. Deactivating it takes it out of the world and stops it.
/// The fields may be changed at any time, and count from the next step.
class Rigidbody final : public Component {
public:
    float mass = 1.0f;
    float linearDamping = 0.0f;      ///< Per second: a steady force ends at the speed force / (mass x damping).
    float angularDamping = 0.05f;    ///< Per second.
    float maxAngularVelocity = 7.0f; ///< Radians per second.
    bool useGravity = true;
    RigidbodyConstraints constraints = RigidbodyConstraints::None;

    /// Between steps the transform glides, up to a step behind. Fixed updates and contact hooks see the true pose.
    bool interpolate = false;

    /// For small, fast things: the whole path of a step is tested, so that it cannot pass through anything solid.
    bool isSwept = false;

    /// Along its own axes, unscaled. Empty means the middle of the box around its solid colliders.
    std::optional<Vector3> centerOfMass;

    /// Moments of inertia about its own axes, divided by the mass. Empty means those of that same box, or else 1.
    std::optional<Vector3> inertiaPerMass;

    Rigidbody();
    ~Rigidbody() override;

    /// A kinematic body goes only where it is put, and nothing can push it. Becoming one stops it.
    bool IsKinematic() const;
    void SetKinematic(bool isKinematic);

    /// Its pose at the last step, which an interpolated transform trails.
    Vector3 Position() const;
    Quaternion Rotation() const;

    /// Teleport it, with its transform and all below that.
    void SetPosition(Vector3 position);
    void SetRotation(Quaternion rotation);

    /// Take it there during the next step, smoothly if it interpolates. A kinematic body carries along what it
    /// touches or is joined to.
    void MovePosition(Vector3 position);
    void MoveRotation(Quaternion rotation);

    /// Units and radians per second, in world space. A kinematic body ignores the setters.
    Vector3 LinearVelocity() const;
    Vector3 AngularVelocity() const;
    void SetLinearVelocity(Vector3 velocity);
    void SetAngularVelocity(Vector3 velocity);

    /// In world space. Each acts in the next step, and only in that one; a kinematic or inactive body ignores them.
    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(Vector3 force, Vector3 point, ForceMode mode = ForceMode::Force);
    void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);

private:
    friend class Detail::Body;

    void OnEnable() override;
    void OnDisable() override;

    std::unique_ptr<Detail::Body> _body;
};

} // namespace Engine
