#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {

/// The follow rig, on a camera's object. After the late updates it puts the camera at its target plus an offset, and
/// never turns it. While it is disabled the camera is free to be moved by hand, and can still shake.
class CameraFollow final : public Component {
public:
    Ref<Transform> target;
    Vector3 followOffset; ///< In world space.

    /// Seconds in which it makes up 99 % of the way to its target; 0 is rigid. The offset is never damped.
    float damping = 0.0f;

    /// The target has jumped by this much: jumps along, and keeps its lag.
    void NotifyTargetWarped(Vector3 delta);

    /// Goes to its place at once.
    void Snap();

    /// Shakes the picture by up to this many world units, dying away over unscaled seconds. The strongest shake holds.
    void Shake(float amplitude, float seconds);

private:
    void Awake() override;
    void OnEnable() override { _isTracking = false; }

    void Advance();
    void Follow();
    void AdvanceShake();
    float ShakeStrength() const;

    Vector3 _tracked; ///< The target's position, damped.
    bool _isTracking = false;
    float _shakeAmplitude = 0.0f;
    float _shakeSeconds = 0.0f;
    float _shakeSecondsLeft = 0.0f;
};

} // namespace Engine
