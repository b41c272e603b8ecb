/*
 * Adds up frame time until the duration is reached, then restarts or stops, and raises the event
 * last.
 */
#include "Scripts/Utils/Timer.h"

#include "Engine/Scene/Time.h"

namespace Utils {

using namespace Engine;

void Timer::Update(bool withReset, bool unscaled) {
    if (!_isRunning) {
        return;
    }
    _elapsedTime += unscaled ? Time::UnscaledDeltaTime() : Time::DeltaTime();
    if (_elapsedTime < _duration) {
        return;
    }

    if (withReset) {
        // The overshoot is dropped: with a duration of 1, reaching 1.05 starts again from 0, not
        // 0.05.
        Reset();
    } else {
        _isElapsed = true;
        _isRunning = false;
    }
    OnElapsed.Raise();
}

void Timer::Reset(float duration) {
    _duration = duration;
    _elapsedTime = 0.0f;
    _isRunning = true;
    _isElapsed = false;
}

} // namespace Utils
