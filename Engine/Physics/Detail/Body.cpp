/*
 * Carries a rigid body through each fixed step and keeps its transform in agreement. BeginStep
 * saves the old pose, derives the mass properties and turns the gathered load into velocity;
 * CopyToSolver and CopyFromSolver let Bullet correct the result, and Integrate moves the pose.
 * Between steps, Show writes a blend of the last two poses to the transform, while AdoptTransform
 * compares the transform with what was last shown to find changes made by others.
 */
#include "Engine/Physics/Detail/Body.h"

#include "Engine/Core/Log.h"
#include "Engine/Physics/Detail/PhysicsWorld.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Scene/Time.h"
#include "Engine/Scene/Transform.h"

#include <algorithm>

namespace Engine::Detail {
namespace {

constexpr float Step = Time::FixedDeltaTime;
// These floors keep the divisions finite: a mass of 0 gives an inverse mass of 10000, not
// infinity.
constexpr float SmallestMass = 1e-4f;
constexpr float SmallestInertiaPerMass = 1e-4f;

/// 0 for each frozen axis and 1 for each free one, from the flag of the x axis on.
Vector3 FreeAxes(RigidbodyConstraints constraints, RigidbodyConstraints xFlag) {
    const auto freedom = [&](int axis) {
        // Shifting the x flag by 1 or 2 must give the y and z flags, so the three have to be
        // neighbouring bits in that order.
        return (static_cast<int>(constraints) & static_cast<int>(xFlag) << axis) != 0 ? 0.0f : 1.0f;
    };
    return {freedom(0), freedom(1), freedom(2)};
}

Vector3 BoxInertiaPerMass(Vector3 size) {
    const auto [x, y, z] = size * size;
    // The inertia of a solid box of mass 1: a size of (1, 2, 3) gives (13, 10, 5) / 12.
    return Vector3{y + z, x + z, x + y} / 12.0f;
}

/// The rotation about the vector by its length in radians, and back.
Quaternion ToRotation(Vector3 turn) {
    const float angle = turn.Magnitude();
    // The test avoids 0 / 0 for a zero turn, which yields the identity.
    const Vector3 axis = turn * (angle > 0.0f ? std::sin(angle * 0.5f) / angle : 0.0f);
    return {axis.x, axis.y, axis.z, std::cos(angle * 0.5f)};
}

Vector3 ToTurn(Quaternion rotation) {
    // A quaternion and its negative are the same rotation, and the sign picks the shorter way
    // round. A w of -0.5 stands for 240 degrees, which becomes 120 about the opposite axis.
    const Vector3 axis = Vector3{rotation.x, rotation.y, rotation.z} * Math::Sign(rotation.w);
    return axis.Normalized() * (2.0f * std::atan2(axis.Magnitude(), std::abs(rotation.w)));
}

} // namespace

Body::Body(Rigidbody& owner) : _owner(owner) {
    _solverBody.setFlags(0); // No gyroscopic term.
}

Body* Body::Of(const Ref<Rigidbody>& rigidbody) {
    const Rigidbody* const owner = rigidbody.Get();
    return owner != nullptr && owner->_body->_isInWorld ? owner->_body.get() : nullptr;
}

void Body::Enter() {
    _isInWorld = true;
    _transform = &_owner.GetTransform();
    _transform->AddWatcher(*this);
    RememberTransform();
    // All three start equal, so the first Show has no older pose to blend from.
    _pose = _previous = _shown;
    MeasureDepth();

    PhysicsWorld& world = PerRun<PhysicsWorld>();
    world.Add(*this);
    if (!std::exchange(_hasEverEntered, true)) {
        world.Colliders().NoteNewBody();
    }
}

void Body::Leave() {
    _isInWorld = false;
    _transform->RemoveWatcher(*this);
    // A body that enters again starts at rest, without old forces or targets.
    Stop();
    PerRun<PhysicsWorld>().Remove(*this);
}

void Body::Stop() {
    _linearVelocity = _angularVelocity = Vector3::Zero;
    _load = {};
    _targetPosition.reset();
    _targetRotation.reset();
}

Pose Body::TransformPose() const {
    const Transform& transform = OwnTransform();
    return {transform.Position(), transform.Rotation()};
}

void Body::RememberTransform() {
    _shown = TransformPose();
    _shownVersion = OwnTransform().WorldVersion();
    _mayHaveMoved = false; // Reading the pose has the transform tell again of the next change.
}

void Body::MeasureDepth() {
    _depth = 0;
    for (Ref<Transform> above = OwnTransform().Parent(); above; above = above->Parent()) {
        ++_depth;
    }
}

void Body::TeleportTo(Vector3 position) {
    // Moving both poses keeps Show from sweeping the body across the jump. A pending target is
    // dropped, as it would undo the teleport at the next step.
    _pose.position = _previous.position = position;
    _targetPosition.reset();
}

void Body::TeleportTo(Quaternion rotation) {
    _pose.rotation = _previous.rotation = rotation;
    _targetRotation.reset();
}

void Body::AdoptTransform() {
    if (!MayHaveMoved()) {
        return;
    }
    if (OwnTransform().WorldVersion() == _shownVersion) {
        _mayHaveMoved = false; // Told only of a new layer; the read has it tell again.
        return;
    }

    // Each on its own: turning or scaling an interpolated transform must not pull the body back to where it is shown.
    const Pose before = _shown;
    RememberTransform();
    if (_shown.position != before.position) {
        TeleportTo(_shown.position);
    }
    if (_shown.rotation != before.rotation) {
        TeleportTo(_shown.rotation);
    }
    MeasureDepth();
}

void Body::Show(float fraction) {
    if (_isKinematic) {
        AdoptTransform(); // It rides on a parent that has just been shown.
    }

    Pose pose = _pose;
    if (fraction < 1.0f && _owner.interpolate && _previous != _pose) {
        // From x = 2 to x = 4, a fraction of 0.25 shows 2.5.
        pose = {Vector3::LerpUnclamped(_previous.position, _pose.position, fraction),
                Quaternion::Lerp(_previous.rotation, _pose.rotation, fraction)};
    }
    Transform& transform = *_transform;
    // The second test catches a transform that was moved while the pose stayed put, for example by
    // a parent shown earlier, and puts it back.
    if (pose != _shown || (MayHaveMoved() && transform.WorldVersion() != _shownVersion)) {
        transform.SetPositionAndRotation(pose.position, pose.rotation);
        RememberTransform();
    }
}

void Body::AddVolume(const Bounds& bounds) {
    if (_volume) {
        _volume->Encapsulate(bounds);
    } else {
        _volume = bounds;
    }
}

void Body::BeginStep() {
    _previous = _pose;
    _ignored.clear();
    // Has to precede both branches, which use the centre and the inverses set here. The volume
    // must have been gathered by now.
    ComputeMassProperties();
    if (_isKinematic) {
        AimAtTarget();
    } else {
        JumpToTarget();
        Accelerate();
    }
}

void Body::ComputeMassProperties() {
    _center = _owner.centerOfMass.value_or(_volume ? _volume->Center() : Vector3::Zero);
    _freePosition = FreeAxes(_owner.constraints, RigidbodyConstraints::FreezePositionX);
    // Zero makes a kinematic body immovable: its inverse inertia below becomes zero too, so
    // impulses leave its velocity alone.
    _inverseMass = _isKinematic ? 0.0f : 1.0f / std::max(_owner.mass, SmallestMass);

    const Vector3 inertia =
        Vector3::Max(_owner.inertiaPerMass.value_or(_volume ? BoxInertiaPerMass(_volume->Size()) : Vector3::One),
                     Vector3::One * SmallestInertiaPerMass);
    _inverseInertia = Vector3{_inverseMass / inertia.x, _inverseMass / inertia.y, _inverseMass / inertia.z} *
                      FreeAxes(_owner.constraints, RigidbodyConstraints::FreezeRotationX);
}

void Body::AimAtTarget() {
    const Pose target{_targetPosition.value_or(_pose.position), _targetRotation.value_or(_pose.rotation)};
    // The velocity that brings the centre of mass to the target in exactly one step, so that
    // contacts feel the motion. The pose itself waits for Integrate, which is why the targets are
    // kept here.
    _linearVelocity = ((target * Pose{_center}).position - CenterPose().position) / Step;
    _angularVelocity = ToTurn(target.rotation * _pose.rotation.Inverse()) / Step;
}

void Body::JumpToTarget() {
    // The exchange clears the target, so each one is used once.
    _pose.position = std::exchange(_targetPosition, {}).value_or(_pose.position);
    _pose.rotation = std::exchange(_targetRotation, {}).value_or(_pose.rotation);
}

void Body::Accelerate() {
    // Taken and cleared together, so a force lasts for one step unless it is added again.
    const Load load = std::exchange(_load, {});
    const Vector3 gravity = _owner.useGravity ? Physics::Gravity : Vector3::Zero;
    _linearVelocity += (load.force * _inverseMass + load.acceleration + gravity) * Step;
    // Dividing, rather than subtracting a share, cannot reverse the motion however strong the
    // damping: damping * Step = 1 halves the speed.
    _linearVelocity = _linearVelocity * _freePosition / (1.0f + _owner.linearDamping * Step);

    // Moves the torque from the object's origin to the centre of mass, which is known only now. A
    // force applied right at that centre cancels out and causes no spin.
    const Vector3 torque = load.torque - Vector3::Cross(_pose.rotation * _center, load.offCenterForce);
    if (torque != Vector3::Zero) {
        ApplyAngularImpulse(torque * Step);
    }
    _angularVelocity = (_angularVelocity + load.angularAcceleration * Step) / (1.0f + _owner.angularDamping * Step);
    if (const Vector3 free = FreeAxes(_owner.constraints, RigidbodyConstraints::FreezeRotationX);
        free != Vector3::One) {
        // Rotation is frozen about the body's own axes, so the velocity is turned into its space,
        // masked and turned back. Positions are frozen along the world's axes instead.
        _angularVelocity = _pose.rotation * (_pose.rotation.Inverse() * _angularVelocity * free);
    }
    _angularVelocity = Vector3::ClampMagnitude(_angularVelocity, _owner.maxAngularVelocity);

    // One bad number would spread to everything that this body touches.
    if (!_linearVelocity.IsFinite() || !_angularVelocity.IsFinite()) [[unlikely]] {
        Log::Error(_owner.Describe() + " was given a force or velocity that is not finite, and has been stopped");
        Stop();
    }
}

void Body::Integrate() {
    if (_isKinematic) {
        // Lands on the target itself rather than on a sum of velocities, so no rounding error
        // builds up.
        JumpToTarget();
        return;
    }
    _pose.position += Travel();
    if (_angularVelocity != Vector3::Zero) {
        // The turn goes on the left because the angular velocity is in world axes. Normalizing
        // stops errors from piling up over many steps.
        const Quaternion turned = (ToRotation(_angularVelocity * Step) * _pose.rotation).Normalized();
        // Keeps the centre of mass still while the body turns about it. With the centre at (1, 0,
        // 0), a half turn about y takes it to (-1, 0, 0), so the origin moves by (2, 0, 0).
        _pose.position += _pose.rotation * _center - turned * _center;
        _pose.rotation = turned;
    }
}

Vector3 Body::Travel() const {
    return _linearVelocity * Step;
}

Vector3 Body::DivideByInertia(Vector3 vector) const {
    // The inertia is stored along the body's own axes, hence the turn into its space and back.
    return _pose.rotation * (_pose.rotation.Inverse() * vector * _inverseInertia);
}

Vector3 Body::VelocityAt(Vector3 point) const {
    return _linearVelocity + Vector3::Cross(_angularVelocity, point - CenterPose().position);
}

float Body::Mobility(Vector3 point, Vector3 direction) const {
    // For a free body of mass 2 pushed straight through its centre, the lever arm adds nothing and
    // the result is 0.5.
    return Vector3::Dot(direction, direction * _freePosition) * _inverseMass +
           AngularMobility(Vector3::Cross(point - CenterPose().position, direction));
}

void Body::ApplyImpulse(Vector3 impulse, Vector3 point) {
    _linearVelocity += impulse * _freePosition * _inverseMass;
    ApplyAngularImpulse(Vector3::Cross(point - CenterPose().position, impulse));
}

bool Body::Ignores(const Body& other) const {
    return std::ranges::find(_ignored, &other) != _ignored.end();
}

bool Body::JoinSolve() {
    // True for the first call only, until CopyFromSolver clears the flag.
    return !std::exchange(_isInSolve, true);
}

void Body::CopyToSolver(int index) {
    // Comes first, because it also resets the inertia and the static flag that the next lines set.
    // The choice avoids dividing by a kinematic body's zero.
    _solverBody.setMassProps(_isKinematic ? 0.0f : 1.0f / _inverseMass, btVector3(0, 0, 0));
    _solverBody.setCollisionFlags(_isKinematic ? btCollisionObject::CF_KINEMATIC_OBJECT : 0);
    _solverBody.setWorldArrayIndex(index); // How the solver tells kinematic bodies apart.
    _solverBody.setInvInertiaDiagLocal(ToBullet(_inverseInertia));
    _solverBody.setLinearFactor(ToBullet(_freePosition));
    _solverBody.setLinearVelocity(ToBullet(_linearVelocity));
    _solverBody.setAngularVelocity(ToBullet(_angularVelocity));
    // Comes last: Bullet works out the world inertia here from the values above, and records the
    // pose that CopyFromSolver compares against.
    _solverBody.setCenterOfMassTransform(ToBullet(CenterPose()));
}

void Body::CopyFromSolver() {
    _isInSolve = false;
    if (_isKinematic) {
        return;
    }
    _linearVelocity = FromBullet(_solverBody.getLinearVelocity());
    _angularVelocity = FromBullet(_solverBody.getAngularVelocity());

    // The solver moves a body itself to get it out of another without giving it speed.
    const btTransform& pushed = _solverBody.getWorldTransform();
    if (!(pushed == _solverBody.getInterpolationWorldTransform())) {
        // Steps back from the centre of mass to the object's origin. An unpushed body skips this
        // and keeps its pose free of rounding.
        _pose = FromBullet(pushed) * Pose{-_center};
    }
}

} // namespace Engine::Detail
