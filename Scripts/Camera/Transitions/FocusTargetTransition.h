/*
 * Declares a camera move in two timed phases, a flight and a hold, that reports its end through a
 * callback. OnEnter records the start and resets the state, so one object can be entered again.
 */
#pragma once

#include "Engine/Core/Callback.h"
#include "Scripts/Camera/ICameraTransition.h"
#include "Scripts/Camera/Transitions/CameraTransitionConfigs.h"

namespace Corvane::CameraSystem::Transitions {

/// Flies to a point of interest and holds there. If that disappears, it is over at once.
class FocusTargetTransition final : public ICameraTransition {
public:
    FocusTargetTransition(const FocusCameraTransitionSO& config, Engine::Ref<Engine::Transform> target,
                          Engine::Callback<> onComplete)
        : _config(&config), _target(target), _onComplete(std::move(onComplete)) {}

    void OnEnter(Engine::Camera& camera, Engine::CameraFollow& follow, Engine::Transform& proxy) override;
    void Tick(Engine::Camera& camera, Engine::CameraFollow& follow, Engine::Transform& proxy) override;

private:
    enum class Phase { TransitionIn, Hold };

    void Complete();

    // Kept as a pointer, so the configuration must outlive the transition.
    const FocusCameraTransitionSO* _config;
    Engine::Ref<Engine::Transform> _target;
    Engine::Callback<> _onComplete;
    // Both start values are taken in OnEnter and stay fixed during the flight.
    Engine::Vector3 _startPosition;
    Engine::Vector3 _startOffset;
    Phase _phase = Phase::TransitionIn;
    // Seconds in the present phase; it starts again from zero when the hold begins.
    float _elapsed = 0.0f;
    bool _completed = false;
};

} // namespace Corvane::CameraSystem::Transitions
