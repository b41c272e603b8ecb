/*
 * Maps elapsed time to a loop and a moment within it, then shows that moment. Seek is the centre:
 * it handles delay and end, and ShowLoop either drives the motion or seeks the steps, which run
 * through Seek in turn. Steps keep no clock of their own; their time is derived from the
 * sequence's.
 */
#include "Engine/Tween/TweenState.h"

#include "Engine/Core/Log.h"
#include "Engine/Scene/Component.h"

namespace Engine::Detail {
namespace {

/// Seconds. Frame lengths are rounded, and thirty sixtieths must still make half a second.
constexpr double TimeTolerance = 1e-5;

} // namespace

void TweenState::Append(TweenState& step) {
    // Later Joins share this start. In a sequence 1 s long, appending 0.5 s starts at 1 and makes
    // it 1.5 s; joining 2 s then also starts at 1 and makes it 3 s.
    _joinTime = duration;
    Join(step);
}

void TweenState::Join(TweenState& step) {
    if (!isSequence || step.loops == Tween::Endless || &step == this) {
        throw std::logic_error("Only a sequence takes steps, and only steps that come to an end");
    }
    step._isStep = true;
    step._startInSequence = _joinTime;
    (_lastStep != nullptr ? _lastStep->_nextStep : _firstStep) = &step;
    _lastStep = &step;
    duration = std::max(duration, _joinTime + static_cast<float>(step.Length()));
}

void TweenState::Advance(double seconds) {
    _elapsed += seconds;
    Seek(_elapsed);
}

void TweenState::Complete() {
    // Endless is -1, so Length would mean nothing here.
    if (loops != Tween::Endless) {
        Seek(Length());
    }
    Kill();
}

void TweenState::Kill() {
    if (HasEnded()) {
        return;
    }
    Retire();
    for (TweenState* step = _firstStep; step != nullptr; step = step->_nextStep) {
        step->Kill();
    }
}

void TweenState::Seek(double time) {
    // A step whose turn has not come gets a negative time and stops here too, before its motion
    // reads a start value.
    if (_isFinished || HasEnded() || IsOrphaned() || time + TimeTolerance < delay) {
        return;
    }
    const double played = std::max(time - delay, 0.0);
    if (loops != Tween::Endless && time + TimeTolerance >= Length()) {
        ShowLoop(loops - 1, duration);
        Finish();
    } else if (duration > 0.0f) {
        ShowLoop(Math::FloorToInt(played / duration), std::fmod(played, duration));
    } else {
        ShowLoop(0, 0.0);
    }
}

void TweenState::ShowLoop(int loop, double timeInLoop) {
    if (isSequence) {
        // A long frame may pass several loops. Each one passed is played to its end first, so the
        // callbacks of its steps are not lost.
        for (; _currentLoop < loop; ++_currentLoop) {
            SeekSteps(duration);
            RewindSteps();
        }
        SeekSteps(timeInLoop);
    } else if (motion) {
        const float progress = duration > 0.0f ? static_cast<float>(timeInLoop / duration) : 1.0f;
        const bool isReturning = loopType == LoopType::Yoyo && loop % 2 == 1;
        try {
            motion->Show(Eased(ease, isReturning ? 1.0f - progress : progress));
        } catch (...) {
            LogEscapedException();
            motion.reset(); // The time still runs out, so whoever waits for the end is not left hanging.
        }
    }
}

void TweenState::SeekSteps(double time) {
    for (TweenState* step = _firstStep; step != nullptr; step = step->_nextStep) {
        // At the end each step gets its full length, so rounding of its start time cannot leave it
        // unfinished.
        step->Seek(time >= duration ? step->Length() : time - step->_startInSequence);
    }
}

void TweenState::RewindSteps() {
    for (TweenState* step = _firstStep; step != nullptr; step = step->_nextStep) {
        // The motion keeps the start value it first read, so each loop begins from the same place.
        step->_isFinished = false;
        step->_currentLoop = 0;
        step->RewindSteps();
    }
}

void TweenState::Finish() {
    // Showing the last moment runs foreign code, which may have killed this tween; then its
    // callback must not run.
    if (HasEnded()) {
        return;
    }
    _isFinished = true;
    // A step is just marked finished, since the next loop may play it again. Others are killed
    // before the callback, which thus sees the tween as inactive.
    if (!_isStep) {
        Kill();
    }
    try {
        onComplete();
    } catch (...) {
        LogEscapedException();
    }
}

void TweenState::LogEscapedException() const {
    if (const Ref<const Component> component = target.As<const Component>()) {
        Log::Exception("a tween of " + component->Describe());
    } else if (const Ref<const GameObject> object = target.As<const GameObject>()) {
        Log::Exception("a tween of " + object->Path());
    } else {
        Log::Exception("a tween");
    }
}

} // namespace Engine::Detail
