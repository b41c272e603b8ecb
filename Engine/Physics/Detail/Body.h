#pragma once

#include "Engine/Core/Bounds.h"
#include "Engine/Physics/Detail/Pose.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Scene/TransformWatcher.h"

#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <optional>
#include <vector>

namespace Engine::Detail {

/// The moving state behind a Rigidbody. Its pose is the truth, and the transform shows it; whatever else changes the
/// transform is taken as a teleport. Bullet gets a copy only in steps in which a contact or a joint needs solving.
/// In the world, its transform tells it when it may have changed, so that the bodies that nothing else has touched
/// are passed over without a look at their transforms, several times a frame.
class Body final : private TransformWatcher {
public:
    explicit Body(Rigidbody& owner);

    /// Null unless the body is in the world.
    static Body* Of(const Ref<Rigidbody>& rigidbody);

    void Enter();
    void Leave();

    Rigidbody& Owner() const { return _owner; }
    bool IsDynamic() const { return !_isKinematic; }
    const Pose& GetPose() const { return _pose; }

    /// How many transforms lie above it. Parents must be shown first, since that moves their children.
    int Depth() const { return _depth; }

    /// Takes over whatever was done to the transform since Show.
    void AdoptTransform();

    /// Puts the transform this far (0..1) through the last step, or at its end if the body does not interpolate.
    void Show(float fraction);

    /// The box around its solid colliders in its own space, gathered anew for each step.
    void ClearVolume() { _volume.reset(); }
    void AddVolume(const Bounds& bounds);

    /// The parts of a step: forces become velocity, the solver corrects that, and velocity becomes a new pose.
    void BeginStep();
    void Integrate();

    // The rest is valid between those two, and for a swept hit just after.
    Pose CenterPose() const { return _pose * Pose{_center}; }
    Vector3 LocalCenter() const { return _center; }
    Vector3 Travel() const;
    Vector3 AngularVelocity() const { return _angularVelocity; }
    Vector3 VelocityAt(Vector3 point) const;

    /// The speed that a unit impulse at the point adds to that point, along the unit direction.
    float Mobility(Vector3 point, Vector3 direction) const;
    float AngularMobility(Vector3 axis) const { return Vector3::Dot(axis, DivideByInertia(axis)); }
    void ApplyImpulse(Vector3 impulse, Vector3 point);
    void ApplyAngularImpulse(Vector3 impulse) { _angularVelocity += DivideByInertia(impulse); }
    void Displace(Vector3 offset) { _pose.position += offset; }

    /// For this step only.
    void Ignore(const Body& other) { _ignored.push_back(&other); }
    bool Ignores(const Body& other) const;

    btRigidBody& SolverBody() { return _solverBody; }

    /// Answers false if it has joined this step's solve already.
    bool JoinSolve();
    void CopyToSolver(int index);
    void CopyFromSolver();

private:
    friend class Engine::Rigidbody;

    /// What was added since the last step, impulses as the forces that deliver them in one step.
    struct Load {
        Vector3 force;
        Vector3 acceleration;
        Vector3 torque; ///< About the object's origin, as far as it comes from `offCenterForce`.
        Vector3 angularAcceleration;
        Vector3 offCenterForce;
    };

    void HandleTransformChanged() override { _mayHaveMoved = true; }
    /// Only a body in the world hears of changes, so one outside always looks.
    bool MayHaveMoved() const { return _mayHaveMoved || !_isInWorld; }
    Transform& OwnTransform() const { return _transform != nullptr ? *_transform : _owner.GetTransform(); }

    Pose TransformPose() const;
    void RememberTransform();
    void MeasureDepth();
    void TeleportTo(Vector3 position);
    void TeleportTo(Quaternion rotation);
    void Stop();
    bool TakesForces() const { return _isInWorld && !_isKinematic; }

    void ComputeMassProperties();
    void AimAtTarget();
    void JumpToTarget();
    void Accelerate();
    Vector3 DivideByInertia(Vector3 vector) const;

    Rigidbody& _owner;
    Transform* _transform = nullptr; ///< The owner's, from its first entry into the world on.
    Pose _pose;
    Pose _previous; ///< Before the last step.
    Pose _shown;    ///< The transform as this body left it.
    uint32_t _shownVersion = 0;
    int _depth = 0;
    bool _isInWorld = false;
    bool _hasEverEntered = false;
    bool _isKinematic = false;
    bool _isInSolve = false;
    bool _mayHaveMoved = true; ///< Since the transform was last remembered.

    Vector3 _linearVelocity; ///< Of the centre of mass.
    Vector3 _angularVelocity;
    Load _load;
    std::optional<Vector3> _targetPosition;
    std::optional<Quaternion> _targetRotation;

    std::optional<Bounds> _volume;
    Vector3 _center;
    float _inverseMass = 0.0f;
    Vector3 _inverseInertia; ///< About its own axes; 0 about a frozen one.
    Vector3 _freePosition;   ///< 1 along each free axis and 0 along a frozen one.

    std::vector<const Body*> _ignored;
    btRigidBody _solverBody{0.0f, nullptr, nullptr};
};

} // namespace Engine::Detail
