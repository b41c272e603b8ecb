/*
 * Moves the joystick so that its centre lies under the press, and fades its canvas group in or
 * out. StartFade stops the running fade before it starts the next, and Fade reads the owner's
 * hidden and touched state as it goes. A fade that ends with no touch held puts the joystick back
 * in its fixed layout.
 */
#include "Scripts/CustomJoystick/DynamicTouchPointStrategy.h"

#include "Engine/Scene/Time.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/RectTransform.h"
#include "Scripts/CustomJoystick/CustomJoystick.h"

using namespace Engine;

namespace {

constexpr float FadeDuration = 0.15f;

} // namespace

DynamicTouchPointStrategy::DynamicTouchPointStrategy(CustomJoystick& owner) : _owner(owner) {}

Vector2 DynamicTouchPointStrategy::GetTouchOrigin(RectTransform& joystickRect, const RectTransform& canvasRect,
                                                  Vector2 pressPosition) {
    const Rect canvas = canvasRect.LocalRect();
    const Vector2 anchor = canvas.Min() + canvas.Size() * joystickRect.AnchorMin();
    // Offset from pivot to centre: a pivot of (0.5, 0), a height of 200 and a scale of 1 give (0,
    // 100), so the pivot goes 100 below the finger.
    const Vector2 pivotToCentre =
        (Vector2{0.5f, 0.5f} - joystickRect.Pivot()) * joystickRect.Size() * joystickRect.LocalScale().XY();
    joystickRect.SetAnchoredPosition(canvasRect.ScreenToLocal(pressPosition) - anchor - pivotToCentre);
    return pressPosition;
}

void DynamicTouchPointStrategy::StartFade(float alpha) {
    _fade.Stop();
    _fade = _owner->StartRoutine(Fade(alpha));
}

Routine DynamicTouchPointStrategy::Fade(float alpha) {
    // Starting from the present alpha lets a fade that cuts another short carry on without a jump.
    const float start = _owner->group->Alpha();
    for (float elapsed = 0.0f; elapsed < FadeDuration && !_owner->IsHidden();) {
        elapsed += Time::DeltaTime();
        _owner->group->SetAlpha(Math::Lerp(start, alpha, elapsed / FadeDuration));
        co_await NextFrame();
    }
    if (!_owner->IsTouched()) {
        _owner->ApplyFixedLayout();
    }
}
