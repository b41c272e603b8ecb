/*
 * Feeds a rising progress value to a callback once a frame, in unscaled time.
 */
#include "Scripts/UISystem/Transitions/LinearTransition.h"

#include "Engine/Scene/Time.h"

namespace UISystem::Transitions {

using namespace Engine;

Routine LinearTransition::Animate(Callback<float> apply) {
    _inTransition = true;
    // At 0.25 s with frames of 0.1 s it gives 0, 0.4 and 0.8, then the final 1 below. A duration
    // of zero goes straight to that 1.
    for (float timer = 0.0f; _animationDuration > 0.0f && timer <= _animationDuration;
         timer += Time::UnscaledDeltaTime()) {
        apply(timer / _animationDuration);
        co_await NextFrame();
    }
    apply(1.0f);
    _inTransition = false;
}

} // namespace UISystem::Transitions
