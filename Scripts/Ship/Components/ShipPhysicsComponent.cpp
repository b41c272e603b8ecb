/*
 * Resets and moves the root body and the hull hinged to it, so that a pooled ship can be used
 * again. Init must come first, since it stores the settings that Spawn and Despawn put back. Spawn
 * unhooks the hinge, places both bodies, hooks it up again and then restores settings and
 * velocities. Interpolation is switched off for the jump and comes back in the next FixedUpdate,
 * or at once in Despawn.
 */
#include "Scripts/Ship/Components/ShipPhysicsComponent.h"

#include "Engine/Render/ParticleSystem.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Tween/Tweens.h"
#include "Scripts/Extensions/RigidbodyExtensions.h"
#include "Scripts/Ship/ShipController.h"

namespace Corvane::Ship::Components {

using namespace Engine;

namespace {

/// Or else the wake would be drawn all the way from where the ship was.
void ResetDistanceEmitters(const Transform& branch) {
    // Nothing below an inactive object is active either, so the whole branch can be skipped.
    if (!branch.GetGameObject().IsActiveInHierarchy()) {
        return;
    }
    const Ref<ParticleSystem> emitter = branch.GetComponent<ParticleSystem>();
    // Only world-space particles emitted by distance travelled are affected; other emitters keep
    // what they have.
    if (emitter && emitter->space == ParticleSystem::Space::World && emitter->rateOverDistance > 0.0f) {
        emitter->Clear();
        emitter->ForgetLastPosition();
    }
    for (const Transform* child : branch.Children()) {
        ResetDistanceEmitters(*child);
    }
}

} // namespace

void ShipPhysicsComponent::Init(ShipController& shipInstance) {
    body = shipInstance.body;
    _bodyJoint = shipInstance.hingeJoint;
    _defaults.bodyAngularDamping = body->angularDamping;
    _defaults.bodyConstraints = body->constraints;
    _defaults.rootConstraints = root->constraints;
    _defaults.rootInterpolation = root->interpolate;
    _defaults.bodyInterpolation = body->interpolate;
    if (_bodyJoint) {
        _defaults.useLimits = _bodyJoint->useLimits;
        _defaults.limits = _bodyJoint->limits;
    }
}

void ShipPhysicsComponent::Spawn(Vector3 position, std::optional<Quaternion> rotation) {
    // A stop still in progress would go on raising the damping after RestoreDefaults had reset it.
    _stopTween.Kill();
    SuppressInstantMovementArtifacts();
    RigidbodyExtensions::Freeze(*root);
    RigidbodyExtensions::Freeze(*body);

    // Hung on again afterwards, the hinge takes the upright hull for its rest pose.
    FreezeAll();
    Place(position, rotation.value_or(root->Rotation()));
    ReconnectJoint();

    RestoreDefaults();
    RigidbodyExtensions::ResetVelocity(*root);
    RigidbodyExtensions::ResetVelocity(*body);
    // Comes after the move, so that the emitters measure distance from the new place.
    ResetDistanceEmitters(root->GetTransform());
}

void ShipPhysicsComponent::Despawn() {
    _stopTween.Kill();
    ReconnectJoint();
    RestoreDefaults(); // The hull's next owner takes what it finds for the defaults, a boarding's heel included.
    // No FixedUpdate need come before the next Init, which would then store the suppressed
    // interpolation as the default.
    RestoreInterpolation();
}

void ShipPhysicsComponent::StopSmoothly(float duration) {
    _stopTween.Kill();
    // Starts from the current damping, so a second call carries on smoothly from wherever the
    // first had got to.
    _stopTween = Tweens::Value(
        this, [this] { return root->linearDamping; }, [this](float damping) { root->linearDamping = damping; },
        stopDamping, duration);
    _stopTween.OnComplete({this, [this] {
                               root->SetLinearVelocity(Vector3::Zero);
                               body->SetLinearVelocity(Vector3::Zero);
                           }});
}

void ShipPhysicsComponent::SetKinematic(bool isKinematic) {
    root->SetKinematic(isKinematic);
    // The hull is unset until Init, and then only the root is switched.
    if (body) {
        body->SetKinematic(isKinematic);
    }
}

void ShipPhysicsComponent::SuppressInstantMovementArtifacts() {
    root->interpolate = false;
    body->interpolate = false;
    _restoreInterpolationPending = true;
    if (waterRippleFX) {
        waterRippleFX->Stop(ParticleSystem::StopMode::StopEmittingAndClear);
        waterRippleFX->Play();
    }
}

void ShipPhysicsComponent::FreezeAll() {
    // A second call finds the hinge already off and keeps the cached body, so ReconnectJoint can
    // still hang the hull back on.
    if (_bodyJoint && _bodyJoint->ConnectedBody()) {
        _cachedConnected = _bodyJoint->ConnectedBody();
        _bodyJoint->SetConnectedBody(nullptr);
    }
}

void ShipPhysicsComponent::FixedUpdate() {
    RestoreInterpolation();
}

void ShipPhysicsComponent::RestoreInterpolation() {
    // The flag makes this happen once per jump; otherwise each physics step would overwrite the
    // interpolation settings.
    if (std::exchange(_restoreInterpolationPending, false)) {
        root->interpolate = _defaults.rootInterpolation;
        body->interpolate = _defaults.bodyInterpolation;
    }
}

void ShipPhysicsComponent::Place(Vector3 position, Quaternion rotation) {
    root->GetTransform().SetPositionAndRotation(position, rotation);
    Transform& hull = body->GetTransform();
    // The zero local pose set below means upright on the root only if the root is the hull's
    // parent.
    if (hull.Parent() != &root->GetTransform()) {
        hull.SetParent(root->GetTransform());
    }
    hull.SetLocalPosition(Vector3::Zero);
    hull.SetLocalRotation(Quaternion::Identity);
}

void ShipPhysicsComponent::RestoreDefaults() {
    SetKinematic(false);
    // Damping, centre of mass, gravity and the spring go back to fixed values, the rest to what
    // Init stored. This also ends the braking left by StopSmoothly.
    root->linearDamping = DefaultLinearDamping;
    root->constraints = _defaults.rootConstraints;
    body->centerOfMass.reset();
    body->useGravity = false;
    body->angularDamping = _defaults.bodyAngularDamping;
    body->constraints = _defaults.bodyConstraints;
    if (_bodyJoint) {
        _bodyJoint->useSpring = true;
        _bodyJoint->useLimits = _defaults.useLimits;
        _bodyJoint->limits = _defaults.limits;
    }
}

void ShipPhysicsComponent::ReconnectJoint() {
    if (_bodyJoint && _cachedConnected) {
        _bodyJoint->SetConnectedBody(_cachedConnected);
    }
}

} // namespace Corvane::Ship::Components
