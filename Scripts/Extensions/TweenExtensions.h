#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Tween/Tweens.h"

namespace TweenExtensions {

/// Shows an image, a text or a canvas group, and fades it between two alphas.
template <class Target>
Engine::Tween TweenAlpha(Target& target, float from, float to, float duration = 0.3f,
                         Engine::Ease ease = Engine::Ease::Linear, bool turnOffInEnd = false, bool unscaled = true) {
    target.GetGameObject().SetActive(true);
    target.SetAlpha(from);
    const Engine::Tween fade =
        Engine::Tweens::Between(target, from, to, duration, [&target](float alpha) { target.SetAlpha(alpha); });
    if (turnOffInEnd) {
        fade.OnComplete({&target, [&target] { target.GetGameObject().SetActive(false); }});
    }
    return fade.SetEase(ease).SetUnscaled(unscaled);
}

inline void SafeKill(Engine::Tween tween, bool complete = false) {
    complete ? tween.Complete() : tween.Kill();
}

/// Ends the sequence if it is still playing, and answers an empty one to fill.
inline Engine::Tween ClearSequence(Engine::Tween sequence, Engine::Ref<const Engine::Object> target) {
    sequence.Kill();
    return Engine::Tweens::Sequence(target);
}

} // namespace TweenExtensions
