/*
 * Drives one looping routine that swings the object's local rotation about z. Play stops whatever
 * ran before, and Stop levels the object, so an interrupted wobble leaves no tilt.
 */
#include "Scripts/UI/AngularShakeTween.h"

#include "Engine/Scene/Time.h"
#include "Engine/Scene/Transform.h"

namespace Corvane::UI {

using namespace Engine;

void AngularShakeTween::Play(float startDelay) {
    Stop();
    _routine = StartRoutine(Wobble(startDelay));
}

void AngularShakeTween::Stop() {
    _routine.Stop();
    GetTransform().SetLocalRotation(Quaternion::Identity);
}

Routine AngularShakeTween::Wobble(float startDelay) {
    if (startDelay > 0.0f) {
        co_await RealSeconds(startDelay);
    }
    while (true) {
        const float rebound = -0.5f * angle;
        // With the defaults: 0 to 15 degrees in 0.125 s, on to -7.5 in 0.3 s, back to 0 in 0.075
        // s, then a rest of 1 s. The three shares add up to the full duration.
        co_await Turn(0.0f, angle, 0.25f * duration, Ease::OutQuad);
        co_await Turn(angle, rebound, 0.6f * duration, Ease::InOutQuad);
        co_await Turn(rebound, 0.0f, 0.15f * duration, Ease::InOutQuad);
        co_await RealSeconds(interval);
    }
}

Routine AngularShakeTween::Turn(float from, float to, float seconds, Ease ease) {
    for (float elapsed = 0.0f; elapsed < seconds;) {
        elapsed += Time::UnscaledDeltaTime();
        GetTransform().SetLocalEulerAngles({0.0f, 0.0f, Math::Lerp(from, to, Eased(ease, elapsed / seconds))});
        co_await NextFrame();
    }
    // Frames seldom land exactly on the end, so it is set outright; the next Turn starts from
    // there.
    GetTransform().SetLocalEulerAngles({0.0f, 0.0f, to});
}

} // namespace Corvane::UI
