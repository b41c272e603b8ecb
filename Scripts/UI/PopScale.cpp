/*
 * Grows a transform from nothing to full size or shrinks it away, first ending the tweens already
 * on it.
 */
#include "Scripts/UI/PopScale.h"

#include "Engine/Scene/Transform.h"
#include "Engine/Tween/Tweens.h"

namespace Corvane::UI::PopScale {

using namespace Engine;

namespace {
constexpr float PopSeconds = 0.1f;
}

void In(Transform& transform, const Callback<>& onComplete) {
    Tweens::Kill(transform);
    transform.SetLocalScale(Vector3::Zero);
    Tweens::Scale(transform, 1.0f, PopSeconds).SetUnscaled().OnComplete(onComplete);
}

void Out(Transform& transform, const Callback<>& onComplete) {
    // Settling first makes the shrink start from full size, even when it cuts a half-done pop
    // short.
    Settle(transform);
    Tweens::Scale(transform, 0.0f, PopSeconds).SetUnscaled().OnComplete(onComplete);
}

void Settle(Transform& transform) {
    Tweens::Kill(transform);
    transform.SetLocalScale(Vector3::One);
}

} // namespace Corvane::UI::PopScale
