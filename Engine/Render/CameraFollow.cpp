/*
 * Moves an object after its target and shakes the picture, both from one callback in the CameraRig
 * phase. Follow damps the target's position in _tracked and adds the offset afterwards;
 * AdvanceShake writes the camera's shakeOffset and leaves the transform alone. While _isTracking
 * is false, the next Follow jumps instead of lagging.
 */
#include "Engine/Render/CameraFollow.h"

#include "Engine/Render/Camera.h"
#include "Engine/Scene/Runtime.h"

namespace Engine {

namespace {

constexpr float LagLeftAfterDamping = 0.01f;

/// Radians a second, sideways and up. They share no beat, so the path does not repeat.
constexpr Vector2 ShakeRates{71.0f, 53.0f};

} // namespace

void CameraFollow::Awake() {
    Runtime::On(FramePhase::CameraRig).Add(this, &CameraFollow::Advance);
}

void CameraFollow::NotifyTargetWarped(Vector3 delta) {
    _tracked += delta;
    GetTransform().SetPosition(GetTransform().Position() + delta);
}

void CameraFollow::Snap() {
    _isTracking = false;
    Follow();
}

void CameraFollow::Shake(float amplitude, float seconds) {
    // Compared with what is left of the running shake, not with its first amplitude.
    if (seconds > 0.0f && amplitude >= ShakeStrength()) {
        _shakeAmplitude = amplitude;
        _shakeSeconds = _shakeSecondsLeft = seconds;
    }
}

void CameraFollow::Advance() {
    if (IsActiveAndEnabled()) {
        Follow();
    }
    if (_shakeSecondsLeft > 0.0f) {
        AdvanceShake();
    }
}

void CameraFollow::Follow() {
    if (!target) {
        _isTracking = false;
        return;
    }
    const bool lags = _isTracking && damping > 0.0f;
    // With a damping of 0.5 s, a frame of 0.25 s leaves 0.01^0.5 = 0.1 of the lag, and two frames
    // of 0.125 s leave the same.
    const float lagLeft = lags ? std::pow(LagLeftAfterDamping, Time::DeltaTime() / damping) : 0.0f;
    _tracked = Vector3::LerpUnclamped(target->Position(), _tracked, lagLeft);
    _isTracking = true;
    GetTransform().SetPosition(_tracked + followOffset);
}

void CameraFollow::AdvanceShake() {
    // Counted down before the offset is set, so the last step has strength 0 and brings
    // shakeOffset back to zero.
    _shakeSecondsLeft = std::max(_shakeSecondsLeft - Time::UnscaledDeltaTime(), 0.0f);
    if (const Ref<Camera> camera = GetComponent<Camera>()) {
        const Vector2 phase = ShakeRates * Time::UnscaledTime();
        const Vector3 sway{std::sin(phase.x), std::sin(phase.y), 0.0f};
        camera->shakeOffset = GetTransform().TransformDirection(sway) * ShakeStrength();
    }
}

float CameraFollow::ShakeStrength() const {
    const float left = Math::InverseLerp(0.0f, _shakeSeconds, _shakeSecondsLeft);
    // Half way through, a quarter of the amplitude is left.
    return _shakeAmplitude * left * left;
}

} // namespace Engine
