/*
 * Hides the joystick and shows the pointer when enabled, and listens for the first touch until it
 * is disabled.
 */
#include "Scripts/CustomJoystick/JoystickPointerAnimation.h"

#include "Engine/UI/CanvasGroup.h"
#include "Scripts/CustomJoystick/CustomJoystick.h"

using namespace Engine;

void JoystickPointerAnimation::OnEnable() {
    joystickGroup->SetAlpha(0.0f);
    joystick->OnFirstTouch.Add(this, &JoystickPointerAnimation::HandleFirstTouch);
    pointerAnimation->SetActive(true);
}

void JoystickPointerAnimation::OnDisable() {
    joystick->OnFirstTouch.RemoveAll(this);
}
