/*
 * Answers questions of direction, area and nearness for transforms, and plays a scale bounce.
 * Bounce begins with ResetBounce, so one that interrupts another starts from the base scale and
 * not from wherever the first had got to.
 */
#include "Scripts/Extensions/TransformExtensions.h"

#include "Engine/Tween/Tweens.h"
#include "Engine/UI/RectTransform.h"

namespace TransformExtensions {

using namespace Engine;

Vector3 GetDirectionToPoint(const Transform& origin, const Transform& target, Space space) {
    return (space == Space::World ? target.Position() - origin.Position()
                                  : target.LocalPosition() - origin.LocalPosition())
        .Normalized();
}

Rect GetWorldRect(const RectTransform& rectTransform) {
    const auto corners = rectTransform.WorldCorners();
    return Rect::FromMinMax(corners[0].XY(), corners[2].XY());
}

Ref<Transform> GetClosestFrom(const Transform& origin, std::span<const Ref<Transform>> targets) {
    Ref<Transform> closest;
    for (const Ref<Transform>& target : targets) {
        // Null targets are skipped, so an empty or all-null span gives a null reference.
        if (target && (!closest || GetSqrDistance(origin, *target) < GetSqrDistance(origin, *closest))) {
            closest = target;
        }
    }
    return closest;
}

void Bounce(Transform& transform, Vector3 baseScale, Vector3 targetScale, float duration, int loops,
            const Callback<>& onComplete) {
    ResetBounce(transform, baseScale);
    // Under Yoyo an even number of loops ends on the base scale, an odd one on the target.
    const Tween out =
        Tweens::Scale(transform, targetScale, duration).SetEase(Ease::OutSine).SetLoops(loops, LoopType::Yoyo);
    if (loops != 0) {
        out.SetUnscaled().OnComplete(onComplete);
        return;
    }
    // The return takes half as long again: a duration of 0.2 makes 0.3 seconds in all.
    const Tween back = Tweens::Scale(transform, baseScale, duration * 0.5f).SetEase(Ease::InSine);
    Tweens::Sequence(transform).Append(out).Append(back).SetUnscaled().OnComplete(onComplete);
}

void ResetBounce(Transform& transform, Vector3 baseScale) {
    Tweens::Kill(transform);
    transform.SetLocalScale(baseScale);
}

} // namespace TransformExtensions
