#pragma once

#include "Engine/Tween/Tween.h"
#include "Engine/Tween/TweenMotion.h"

#include <optional>
#include <string>

namespace Engine::Detail {

/// What a Tween handle points at: a stretch of time that may drive a motion or, as a sequence, other tweens.
class TweenState final : public Object {
public:
    Ref<const Object> target;
    std::optional<TweenMotion> motion;
    Callback<> onComplete;
    std::string id;
    float duration = 0.0f; ///< Seconds, of one loop.
    float delay = 0.0f;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    bool isSequence = false;
    bool isUnscaled = false;
    bool isPaused = false;

    bool HasEnded() const { return !Identity().IsAlive(); }
    bool IsOrphaned() const { return !target || (motion && !motion->HasSubject()); }
    bool IsStep() const { return _isStep; }

    void Append(TweenState& step);
    void Join(TweenState& step);

    void Advance(double seconds);
    void Complete();
    void Kill();

private:
    /// Delay and all loops.
    double Length() const { return delay + static_cast<double>(duration) * loops; }

    /// Shows this moment, counted from before the delay.
    void Seek(double time);
    void ShowLoop(int loop, double timeInLoop);
    void SeekSteps(double time);
    void RewindSteps();
    void Finish();
    void LogEscapedException() const;

    // A step ends only with its sequence, so these cannot dangle.
    TweenState* _firstStep = nullptr;
    TweenState* _lastStep = nullptr;
    TweenState* _nextStep = nullptr;

    double _elapsed = 0.0;
    float _startInSequence = 0.0f;
    float _joinTime = 0.0f;
    int _currentLoop = 0;
    bool _isStep = false;
    bool _isFinished = false;
};

} // namespace Engine::Detail
