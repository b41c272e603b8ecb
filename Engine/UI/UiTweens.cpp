/*
 * Builds the interface's tweens on Tweens::Value, which gets a target, a getter, a setter, the end
 * value and the seconds. Tweens of a whole property pass a pair of member functions to Animate,
 * while those of a single axis go through MoveAlong. The closures hold their own copies of the
 * Ref, not the caller's.
 */
#include "Engine/UI/UiTweens.h"

#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"

namespace Engine {
namespace {

// T is deduced from getter, setter and end value alike, so the three must agree exactly: a setter
// that takes a const reference does not match.
template <class Class, class T>
Tween Animate(const Ref<Class>& target, T (Class::*get)() const, void (Class::*set)(T), T to, float seconds) {
    return Tweens::Value(
        target, [target, get] { return (*target.*get)(); }, [target, set](T value) { (*target.*set)(value); }, to,
        seconds);
}

Tween MoveAlong(const Ref<RectTransform>& target, float Vector2::*axis, float to, float seconds) {
    const auto set = [target, axis](float value) {
        // The whole position is read afresh at each step, so the other axis keeps its latest
        // value: at (10, 40), a step of x to 12 writes (12, 40), even if y was 30 a step ago.
        Vector2 position = target->AnchoredPosition();
        position.*axis = value;
        target->SetAnchoredPosition(position);
    };
    return Tweens::Value(
        target, [target, axis] { return target->AnchoredPosition().*axis; }, set, to, seconds);
}

} // namespace

Tween Tweens::Fade(Ref<CanvasGroup> target, float alpha, float seconds) {
    return Animate(target, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, alpha, seconds);
}

Tween Tweens::Fade(Ref<Graphic> target, float alpha, float seconds) {
    return Animate(target, &Graphic::Alpha, &Graphic::SetAlpha, alpha, seconds);
}

Tween Tweens::Tint(Ref<Graphic> target, Color color, float seconds) {
    return Animate(target, &Graphic::GetColor, &Graphic::SetColor, color, seconds);
}

Tween Tweens::Fill(Ref<Image> target, float amount, float seconds) {
    return Animate(target, &Image::FillAmount, &Image::SetFillAmount, amount, seconds);
}

Tween Tweens::Resize(Ref<RectTransform> target, Vector2 sizeDelta, float seconds) {
    return Animate(target, &RectTransform::SizeDelta, &RectTransform::SetSizeDelta, sizeDelta, seconds);
}

Tween Tweens::AnchoredMove(Ref<RectTransform> target, Vector2 position, float seconds) {
    return Animate(target, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition, position, seconds);
}

Tween Tweens::AnchoredMoveX(Ref<RectTransform> target, float x, float seconds) {
    return MoveAlong(target, &Vector2::x, x, seconds);
}

Tween Tweens::AnchoredMoveY(Ref<RectTransform> target, float y, float seconds) {
    return MoveAlong(target, &Vector2::y, y, seconds);
}

} // namespace Engine
