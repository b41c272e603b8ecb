#pragma once

#include "Engine/Core/Event.h"

namespace Utils {

/// A countdown in seconds that advances only when its owner updates it. It starts running.
class Timer {
public:
    /// Raised after the timer's state has changed, so a listener that resets or stops it has the last word.
    Engine::Event<> OnElapsed;

    explicit Timer(float duration = 0.0f) : _duration(duration) {}

    /// Adds this frame's time. On reaching the duration it starts again from 0, or without reset it stops.
    void Update(bool withReset = true, bool unscaled = false);

    void Reset() { Reset(_duration); }
    void Reset(float duration);
    void Stop() { _isRunning = false; }
    void SetElapsedTime(float time) { _elapsedTime = time; }

    bool IsRunning() const { return _isRunning; }
    void SetRunning(bool isRunning) { _isRunning = isRunning; }
    bool IsElapsed() const { return _isElapsed; }
    void SetIsElapsed(bool isElapsed) { _isElapsed = isElapsed; }

    float Duration() const { return _duration; }
    float Elapsed() const { return _elapsedTime; }
    float Remained() const { return _duration - _elapsedTime; }

    /// Not clamped.
    float NormalizedElapsed() const { return _elapsedTime / _duration; }

private:
    float _duration;
    float _elapsedTime = 0.0f;
    bool _isRunning = true;
    bool _isElapsed = false;
};

} // namespace Utils
