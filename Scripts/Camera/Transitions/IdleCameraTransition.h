/*
 * Declares the idle shot as a small state machine over whole camera shots. The owner ticks it,
 * passes touches in through NotifyTouch, and is called back once the zoom out is finished.
 */
#pragma once

#include "Engine/Core/Callback.h"
#include "Engine/Core/Quaternion.h"
#include "Scripts/Camera/ICameraTransition.h"
#include "Scripts/Camera/Transitions/CameraTransitionConfigs.h"

namespace Corvane::CameraSystem::Transitions {

/// Slowly leans in on the ship while the player does nothing, and hurries back at the first touch.
class IdleCameraTransition final : public ICameraTransition {
public:
    IdleCameraTransition(const IdleCameraTransitionSO& config, Engine::Ref<Engine::Transform> followTarget,
                         Engine::Callback<> onReturnToDefault)
        : _config(&config), _followTarget(followTarget), _onReturnToDefault(std::move(onReturnToDefault)) {}

    void OnEnter(Engine::Camera& camera, Engine::CameraFollow& follow, Engine::Transform& proxy) override;
    void OnExit(Engine::Camera& camera, Engine::CameraFollow& follow) override;
    void Tick(Engine::Camera& camera, Engine::CameraFollow& follow, Engine::Transform& proxy) override;

    // Only sets a flag, since the camera is not at hand here; the next Tick acts on it.
    void NotifyTouch() { _touchReceived = true; }

private:
    enum class Phase { ZoomingIn, Holding, ZoomingOut };

    /// All that the zoom changes.
    struct Shot {
        Engine::Vector3 offset;
        Engine::Quaternion rotation;
        float farClip = 0.0f;
        // Strength of the fog override, from 0 in the gameplay shot to 1 in the idle shot.
        float fogWeight = 0.0f;

        static Shot Lerp(const Shot& from, const Shot& to, float t);
    };

    Shot IdleShot() const;
    void Show(const Shot& shot, Engine::Camera& camera, Engine::CameraFollow& follow);
    void Enter(Phase phase);

    const IdleCameraTransitionSO* _config;
    // If it disappears, the proxy stays where it last was and the phases go on.
    Engine::Ref<Engine::Transform> _followTarget;
    Engine::Callback<> _onReturnToDefault;
    // Taken in OnEnter. It is the base of the idle shot, the goal of the zoom out and what OnExit
    // restores from.
    Shot _gameplay;
    // The last shot applied, copied to _zoomOutStart when a touch interrupts.
    Shot _shown;
    Shot _zoomOutStart;
    Phase _phase = Phase::ZoomingIn;
    // Seconds in the present phase; Enter resets it.
    float _elapsed = 0.0f;
    bool _touchReceived = false;
};

} // namespace Corvane::CameraSystem::Transitions
