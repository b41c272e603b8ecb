#pragma once

#include "Engine/Core/Vector3.h"
#include "Engine/Scene/Component.h"
#include "Engine/Tween/Tween.h"

namespace Engine {
class Rigidbody;
}

namespace Corvane::Components {

/// Floats the nearest body on or above its object, by pushing up each of its float points that is under water.
class BuoyancyComponent final : public Engine::Component {
public:
    float waterLinearDamping = 0.0f;
    float waterAngularDamping = 0.0f;
    float floatingPower = 0.0f; ///< The force on a float point for each unit of its depth.
    std::vector<Engine::Ref<Engine::Transform>> floaters;
    bool enableWaves = false;
    float waveAmplitude = 0.5f;
    float waveFrequency = 0.5f; ///< Radians per second.
    float waveOffset = 0.3f;    ///< Radians from one float point to the next.
    float rollMult = 0.0f;      ///< Degrees for each unit of amplitude.
    float longitudinalRollMult = 0.0f;
    float longitudinalRollOffset = 0.0f; ///< Half turns.
    float sunkThresholdY = -15.0f;

    /// Empty until it has woken.
    Engine::Ref<Engine::Rigidbody> GetRigidbody() const { return _rigidbody; }
    /// After this many real seconds it stops floating, and is deactivated once it is deep enough.
    void Sink(float delay);
    /// Takes back a Sink, pending or under way, and brings the body to rest.
    void Refloat();
    /// Puts the weight off to one corner, by the size of the nearest collider.
    void SetRelativeCenterOfMass(Engine::Vector3 relativePos);
    void TweenWaveAmplitudeIn(float duration);

private:
    void Awake() override;
    void FixedUpdate() override;

    bool PushFloatersUp();
    void SetUnderwater(bool isUnderwater);
    void UpdateRoll();

    Engine::Ref<Engine::Rigidbody> _rigidbody;
    float _linearDamping = 0.0f; ///< The body's own, for when it is out of the water.
    float _angularDamping = 0.0f;
    Engine::Layer _floatingLayer{};
    Engine::Tween _sinkDelay;
    Engine::Tween _amplitudeTween;
    bool _isUnderwater = false;
    bool _isSinking = false;
    float _currentRoll = 0.0f;
    float _rollSmoothVelocity = 0.0f;
    float _currentLongitudinalRoll = 0.0f;
    float _longitudinalRollSmoothVelocity = 0.0f;
};

} // namespace Corvane::Components
