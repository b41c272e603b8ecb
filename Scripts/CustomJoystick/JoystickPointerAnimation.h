#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {
class CanvasGroup;
}

class CustomJoystick;

/// Shows a moving finger in the joystick's place, until the player first touches the screen.
class JoystickPointerAnimation final : public Engine::Component {
public:
    Engine::Ref<CustomJoystick> joystick;
    Engine::Ref<Engine::GameObject> pointerAnimation;
    Engine::Ref<Engine::CanvasGroup> joystickGroup;

private:
    void OnEnable() override;
    void OnDisable() override;

    void HandleFirstTouch() { pointerAnimation->SetActive(false); }
};
