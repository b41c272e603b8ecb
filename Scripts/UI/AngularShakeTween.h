#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Routine.h"
#include "Engine/Tween/Ease.h"

namespace Corvane::UI {

/// Wobbles its object now and then while it is enabled, to catch the eye. It runs in unscaled time.
class AngularShakeTween final : public Engine::Component {
public:
    float duration = 0.5f; ///< Seconds for one wobble.
    float angle = 15.0f;   ///< Degrees.
    float interval = 1.0f; ///< Seconds between wobbles.

    void Play(float startDelay = 0.0f);
    void Stop();

private:
    void OnEnable() override { Play(); }
    void OnDisable() override { Stop(); }

    Engine::Routine Wobble(float startDelay);
    Engine::Routine Turn(float from, float to, float seconds, Engine::Ease ease);

    Engine::RoutineHandle _routine;
};

} // namespace Corvane::UI
