/*
 * Measures each touch from the centre of the joystick's screen rectangle, wherever the press fell,
 * and has the owner show itself at once.
 */
#include "Scripts/CustomJoystick/StaticTouchPointStrategy.h"

#include "Engine/UI/RectTransform.h"
#include "Scripts/CustomJoystick/CustomJoystick.h"

using namespace Engine;

StaticTouchPointStrategy::StaticTouchPointStrategy(CustomJoystick& owner) : _owner(owner) {}

Vector2 StaticTouchPointStrategy::GetTouchOrigin(RectTransform& joystickRect, const RectTransform&, Vector2) {
    return joystickRect.ScreenRect().Center();
}

void StaticTouchPointStrategy::OnTouchStarted() {
    _owner->ShowImmediately();
}
