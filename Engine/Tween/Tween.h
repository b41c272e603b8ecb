#pragma once

#include "Engine/Core/Callback.h"
#include "Engine/Tween/Ease.h"

#include <string_view>

namespace Engine {
namespace Detail {
class TweenState;
}

enum class LoopType {
    Restart,
    Yoyo, ///< Every second loop runs backwards.
};

/// A weak handle to an animation made by Tweens. Every method does nothing on one that is unset or has ended, so it is
/// safe to keep and to kill at any time. Set it up right after making it:
/// `Tweens::Scale(panel, Vector3::One, 0.3f).SetEase(Ease::OutBack).SetUnscaled().OnComplete({this, &Shop::Open})`.
class Tween {
public:
    static constexpr int Endless = -1;

    Tween() = default;
    explicit Tween(Detail::TweenState& state);

    /// OutQuad unless the maker says otherwise.
    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;

    /// How often it plays in all; 0 is once. A sequence can only restart.
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;

    /// Whether it ignores the time scale, and so goes on while the game is paused.
    Tween SetUnscaled(bool isUnscaled = true) const;

    /// Names a group, for Tweens::Pause and Tweens::Resume.
    Tween SetId(std::string_view id) const;

    /// Files it under another object for Tweens::Kill and Tweens::IsTweening. It ends with that object too.
    Tween SetTarget(Ref<const Object> target) const;

    /// Called after the last loop, when the tween no longer counts as active. Killing it calls nothing.
    Tween OnComplete(const Callback<>& callback) const;

    /// For a sequence. A step belongs to it from then on: it follows the sequence's clock, cannot be killed or paused
    /// by itself, and must already have its delay and loops. Append puts it after everything so far; Join starts it
    /// together with the step appended last.
    Tween Append(Tween step) const;
    Tween Join(Tween step) const;
    Tween AppendInterval(float seconds) const;
    Tween AppendCallback(const Callback<>& callback) const;

    /// Ends it where it is.
    void Kill() const;

    /// Jumps to its end, with its callbacks. An endless one is killed.
    void Complete() const;
    void Pause() const;
    void Resume() const;

    /// Whether it has not ended; a paused or delayed one is active.
    bool IsActive() const;

private:
    /// Null unless it is active and not part of a sequence.
    Detail::TweenState* Standalone() const;

    Ref<Detail::TweenState> _state;
};

} // namespace Engine
