/*
 * Keeps a body afloat by pushing up at each floater that lies below a sine wave around world
 * height zero. Each fixed step applies these forces, switches the damping between its dry and
 * water values, and then turns the body with the waves. Sink ends all of this after a delay: the
 * steps then only watch the height and switch the object off below the threshold. Refloat undoes
 * the sinking, using the layer and damping that Awake stored.
 */
#include "Scripts/Components/BuoyancyComponent.h"

#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Scene/Time.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Tween/Tweens.h"
#include "Scripts/Extensions/RigidbodyExtensions.h"
#include "Scripts/Game/Layers.h"

namespace Corvane::Components {

using namespace Engine;

namespace {

constexpr float RollSmoothTime = 0.15f;
constexpr float LeastHeave = 0.001f; ///< Waves that rise more slowly than this roll nothing.

} // namespace

void BuoyancyComponent::Sink(float delay) {
    // Only the latest request counts; an earlier delay still running is dropped.
    _sinkDelay.Kill();
    _sinkDelay = Tweens::DelayedCall(this, delay,
                                     {this,
                                      [this] {
                                          GetGameObject().SetLayer(Layers::Sinking);
                                          _isSinking = true;
                                      }})
                     .SetUnscaled();
}

void BuoyancyComponent::Refloat() {
    _sinkDelay.Kill();
    // The layer is put back only if the sinking had begun, since it is unchanged during the delay.
    // The object is not switched on here.
    if (std::exchange(_isSinking, false)) {
        GetGameObject().SetLayer(_floatingLayer);
    }
    if (_rigidbody) {
        // Restores the dry damping; the next fixed step sets the water values again if a floater
        // is under.
        SetUnderwater(false);
        RigidbodyExtensions::ResetVelocity(*_rigidbody);
    }
}

void BuoyancyComponent::SetRelativeCenterOfMass(Vector3 relativePos) {
    if (const Ref<Collider> collider = GetComponentInParent<Collider>(); collider && _rigidbody) {
        _rigidbody->centerOfMass = (Vector3::One - relativePos * 0.5f) * collider->WorldBounds().Size();
    }
}

void BuoyancyComponent::TweenWaveAmplitudeIn(float duration) {
    // A rise that is still under way has not reached the authored height yet.
    _amplitudeTween.Complete();
    // The waves drop to nothing at once, and the authored height becomes the goal of the tween.
    const float amplitude = std::exchange(waveAmplitude, 0.0f);
    _amplitudeTween = Tweens::Between(this, 0.0f, amplitude, duration, [this](float value) {
                          waveAmplitude = value;
                      }).SetEase(Ease::InSine);
}

void BuoyancyComponent::Awake() {
    _floatingLayer = GetGameObject().GetLayer();
    _rigidbody = GetComponentInParent<Rigidbody>();
    if (_rigidbody) {
        // Read before the first step can overwrite them with the water values.
        _linearDamping = _rigidbody->linearDamping;
        _angularDamping = _rigidbody->angularDamping;
    }
}

void BuoyancyComponent::FixedUpdate() {
    if (_isSinking) {
        GetGameObject().SetActive(GetTransform().Position().y >= sunkThresholdY);
    } else if (_rigidbody) {
        SetUnderwater(PushFloatersUp());
        if (enableWaves && (rollMult != 0.0f || longitudinalRollMult != 0.0f)) {
            UpdateRoll();
        }
    }
}

bool BuoyancyComponent::PushFloatersUp() {
    bool isAnyUnderwater = false;
    // The phase grows by waveOffset from one floater to the next, so the order of the floaters
    // decides how the wave runs along the body.
    for (float phase = Time::GameTime() * waveFrequency; const Ref<Transform>& floater : floaters) {
        const Vector3 point = floater->Position();
        // With a crest of 0.5 above a floater at height 0.2 the depth is 0.3, and a floatingPower
        // of 10 pushes with 3. Without waves the surface is at zero.
        const float depth = (enableWaves ? waveAmplitude * std::sin(phase) : 0.0f) - point.y;
        if (depth > 0.0f) {
            // Pushing at the floater and not at the centre of mass lets unequal depths tilt the
            // body.
            _rigidbody->AddForceAtPosition(Vector3::Up * (floatingPower * depth), point);
            isAnyUnderwater = true;
        }
        phase += waveOffset;
    }
    return isAnyUnderwater;
}

void BuoyancyComponent::SetUnderwater(bool isUnderwater) {
    // Damping is written only when the state changes, not on every step.
    if (std::exchange(_isUnderwater, isUnderwater) != isUnderwater) {
        _rigidbody->linearDamping = isUnderwater ? waterLinearDamping : _linearDamping;
        _rigidbody->angularDamping = isUnderwater ? waterAngularDamping : _angularDamping;
    }
}

void BuoyancyComponent::UpdateRoll() {
    // The steepest rise of a sine wave is its amplitude times its frequency, which scales the
    // body's vertical speed to -1..1. With 0.5 and 2 the peak is 1, so a speed of 0.4 and a
    // rollMult of 10 give a roll of -2 degrees. The lower limit also avoids a division by zero in
    // calm water.
    const float peakHeave = waveAmplitude * waveFrequency;
    const float heave =
        peakHeave > LeastHeave ? Math::Clamp(_rigidbody->LinearVelocity().y / peakHeave, -1.0f, 1.0f) : 0.0f;
    const float roll = -rollMult * waveAmplitude * heave;
    // Pitch follows the clock and not the body's motion. An offset of 1 shifts it by half a wave.
    const float pitch = -longitudinalRollMult * waveAmplitude *
                        std::cos(longitudinalRollOffset * Math::Pi + Time::GameTime() * waveFrequency);

    _currentRoll = Math::SmoothDamp(_currentRoll, roll, _rollSmoothVelocity, RollSmoothTime, Time::FixedDeltaTime);
    _currentLongitudinalRoll = Math::SmoothDamp(_currentLongitudinalRoll, pitch, _longitudinalRollSmoothVelocity,
                                                RollSmoothTime, Time::FixedDeltaTime);
    // Yaw is taken from the body, so steering is kept while pitch and roll are replaced.
    _rigidbody->MoveRotation(
        Quaternion::Euler(_currentLongitudinalRoll, _rigidbody->Rotation().EulerAngles().y, _currentRoll));
}

} // namespace Corvane::Components
