/*
 * Keeps tweens in slots that move between a playing and a free list. A slot is a heap allocation
 * of its own, so references to a state hold while the lists grow, even when a callback makes
 * tweens during the pass. Ended ones are recycled after the pass.
 */
#include "Engine/Tween/TweenPlayer.h"

#include "Engine/Scene/Runtime.h"
#include "Engine/Scene/Time.h"

namespace Engine::Detail {

TweenPlayer::TweenPlayer() {
    Runtime::On(FramePhase::Tweens).Add(this, &TweenPlayer::Advance);
}

TweenState& TweenPlayer::Make(Ref<const Object> target, float seconds) {
    const Object& livingTarget = *target;
    if (_free.empty()) {
        // Counts playing and free slots together: with 3 playing and none free, it makes 4 more.
        Reserve(2 * _playing.size() + 1);
    }
    TweenState& tween = _playing.emplace_back(std::move(_free.back()))->emplace();
    _free.pop_back();
    tween.target = livingTarget;
    tween.duration = seconds > 0.0f ? seconds : 0.0f;
    return tween;
}

void TweenPlayer::Reserve(size_t count) {
    _playing.reserve(count);
    _free.reserve(count);
    while (_playing.size() + _free.size() < count) {
        _free.push_back(std::make_unique<std::optional<TweenState>>());
    }
}

void TweenPlayer::Advance() {
    ForEach([](TweenState& tween) {
        const float seconds = tween.isUnscaled ? Time::UnscaledDeltaTime() : Time::DeltaTime();
        if (tween.IsOrphaned()) {
            tween.Kill();
        } else if (!tween.isPaused && seconds > 0.0f) {
            // Zero seconds never gets here, so a time scale of 0 also holds back tweens of no
            // length, which would otherwise finish.
            tween.Advance(seconds);
        }
    });
    RecycleEnded();
}

void TweenPlayer::RecycleEnded() {
    for (Slot& slot : _playing) {
        if ((*slot)->HasEnded()) {
            slot->reset();
            _free.push_back(std::move(slot));
        }
    }
    std::erase(_playing, nullptr);
}

} // namespace Engine::Detail
