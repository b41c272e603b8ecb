/*
 * Checks a handle's weak reference and passes the call on to the TweenState behind it; the setters
 * return a copy of the handle, so calls chain. Settings that a step of a sequence may still change
 * need just a state. Delay, loops, joining and ending go through Standalone, because a sequence
 * has already counted the step's length into its own.
 */
#include "Engine/Tween/Tween.h"

#include "Engine/Tween/TweenState.h"
#include "Engine/Tween/Tweens.h"

namespace Engine {

using Detail::TweenState;

Tween::Tween(TweenState& state) : _state(state) {}

Tween Tween::SetEase(Ease ease) const {
    if (_state) {
        _state->ease = ease;
    }
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    if (TweenState* const state = Standalone()) {
        state->delay = std::max(seconds, 0.0f);
    }
    return *this;
}

Tween Tween::SetLoops(int count, LoopType type) const {
    if (TweenState* const state = Standalone()) {
        // ShowLoop ignores the loop type of a sequence, so Yoyo would silently play forwards.
        if (state->isSequence && type == LoopType::Yoyo) {
            throw std::logic_error("A sequence cannot run backwards");
        }
        // Any negative count means endless, and 0 becomes 1: -5 gives Endless, 3 stays 3.
        state->loops = count < 0 ? Endless : std::max(count, 1);
        state->loopType = type;
    }
    return *this;
}

Tween Tween::SetUnscaled(bool isUnscaled) const {
    if (_state) {
        _state->isUnscaled = isUnscaled;
    }
    return *this;
}

Tween Tween::SetId(std::string_view id) const {
    if (_state) {
        _state->id = id;
    }
    return *this;
}

Tween Tween::SetTarget(Ref<const Object> target) const {
    if (_state) {
        _state->target = target;
    }
    return *this;
}

Tween Tween::OnComplete(const Callback<>& callback) const {
    if (_state) {
        _state->onComplete = callback;
    }
    return *this;
}

Tween Tween::Append(Tween step) const {
    if (Standalone() != nullptr && step.Standalone() != nullptr) {
        _state->Append(*step._state);
    }
    return *this;
}

Tween Tween::Join(Tween step) const {
    if (Standalone() != nullptr && step.Standalone() != nullptr) {
        _state->Join(*step._state);
    }
    return *this;
}

Tween Tween::AppendInterval(float seconds) const {
    return Standalone() != nullptr ? Append(Tweens::DelayedCall(_state->target, seconds, nullptr)) : *this;
}

Tween Tween::AppendCallback(const Callback<>& callback) const {
    // Checked before the call is made: a DelayedCall plays by itself until it is joined, so with
    // no sequence to take it the callback would still run.
    return Standalone() != nullptr ? Append(Tweens::DelayedCall(_state->target, 0.0f, callback)) : *this;
}

void Tween::Kill() const {
    if (TweenState* const state = Standalone()) {
        state->Kill();
    }
}

void Tween::Complete() const {
    if (TweenState* const state = Standalone()) {
        state->Complete();
    }
}

void Tween::Pause() const {
    // Has no effect on a step: TweenPlayer::Advance reads the flag, and it passes steps by.
    if (_state) {
        _state->isPaused = true;
    }
}

void Tween::Resume() const {
    if (_state) {
        _state->isPaused = false;
    }
}

bool Tween::IsActive() const {
    return _state && !_state->IsOrphaned();
}

TweenState* Tween::Standalone() const {
    return IsActive() && !_state->IsStep() ? _state.Get() : nullptr;
}

} // namespace Engine
