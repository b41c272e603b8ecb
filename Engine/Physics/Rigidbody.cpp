/*
 * Forwards to a body object that holds the pose, the velocities and the forces gathered for a
 * step. Reading or moving the pose first adopts the transform, so changes made to it by game code
 * are taken into account. Forces are not applied at once but summed into a load, with
 * accelerations kept apart from forces where they act on the whole body.
 */
#include "Engine/Physics/Rigidbody.h"

#include "Engine/Physics/Detail/Body.h"
#include "Engine/Scene/Time.h"
#include "Engine/Scene/Transform.h"

namespace Engine {
namespace {

// An impulse is spread over one step as a force, so that the step gives back the whole of it. If a
// step lasted 0.02 seconds, an impulse of 3 would count as a force of 150.
Vector3 PerSecond(Vector3 vector, ForceMode mode) {
    return mode == ForceMode::Impulse ? vector / Time::FixedDeltaTime : vector;
}

} // namespace

Rigidbody::Rigidbody() : _body(std::make_unique<Detail::Body>(*this)) {}

Rigidbody::~Rigidbody() = default;

void Rigidbody::OnEnable() {
    _body->Enter();
}

void Rigidbody::OnDisable() {
    _body->Leave();
}

bool Rigidbody::IsKinematic() const {
    return _body->_isKinematic;
}

void Rigidbody::SetKinematic(bool isKinematic) {
    // Only a real change clears the motion and the gathered load, in both directions; setting the
    // same value again leaves them alone.
    if (std::exchange(_body->_isKinematic, isKinematic) != isKinematic) {
        _body->_linearVelocity = _body->_angularVelocity = Vector3::Zero;
        _body->_load = {};
    }
}

Vector3 Rigidbody::Position() const {
    _body->AdoptTransform();
    return _body->_pose.position;
}

Quaternion Rigidbody::Rotation() const {
    _body->AdoptTransform();
    return _body->_pose.rotation;
}

void Rigidbody::SetPosition(Vector3 position) {
    GetTransform().SetPosition(position);
    _body->AdoptTransform();
    _body->TeleportTo(position);
}

void Rigidbody::SetRotation(Quaternion rotation) {
    GetTransform().SetRotation(rotation);
    _body->AdoptTransform();
    _body->TeleportTo(rotation);
}

void Rigidbody::MovePosition(Vector3 position) {
    // Outside the world no step would carry it there, so it is put there at once.
    if (!_body->_isInWorld) {
        SetPosition(position);
        return;
    }
    _body->AdoptTransform();
    _body->_targetPosition = position;
}

void Rigidbody::MoveRotation(Quaternion rotation) {
    if (!_body->_isInWorld) {
        SetRotation(rotation);
        return;
    }
    _body->AdoptTransform();
    _body->_targetRotation = rotation;
}

Vector3 Rigidbody::LinearVelocity() const {
    return _body->_linearVelocity;
}

Vector3 Rigidbody::AngularVelocity() const {
    return _body->_angularVelocity;
}

void Rigidbody::SetLinearVelocity(Vector3 velocity) {
    if (!IsKinematic()) {
        _body->_linearVelocity = velocity;
    }
}

void Rigidbody::SetAngularVelocity(Vector3 velocity) {
    if (!IsKinematic()) {
        _body->_angularVelocity = velocity;
    }
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
    if (_body->TakesForces()) {
        Detail::Body::Load& load = _body->_load;
        (mode == ForceMode::Acceleration ? load.acceleration : load.force) += PerSecond(force, mode);
    }
}

void Rigidbody::AddForceAtPosition(Vector3 force, Vector3 point, ForceMode mode) {
    if (_body->TakesForces()) {
        // An acceleration is turned into a force with the mass at the time of the call, as the
        // torque below needs a force: 3 at mass 2 becomes 6.
        const Vector3 applied = mode == ForceMode::Acceleration ? force * mass : PerSecond(force, mode);
        Detail::Body::Load& load = _body->_load;
        load.force += applied;
        load.offCenterForce += applied;
        // Taken about the body's position, not its centre of mass; the force is also summed
        // separately as off-centre. A force of 5 upwards, applied 2 along x, gives a torque of 10
        // about z.
        load.torque += Vector3::Cross(point - Position(), applied);
    }
}

void Rigidbody::AddTorque(Vector3 torque, ForceMode mode) {
    if (_body->TakesForces()) {
        Detail::Body::Load& load = _body->_load;
        (mode == ForceMode::Acceleration ? load.angularAcceleration : load.torque) += PerSecond(torque, mode);
    }
}

} // namespace Engine
