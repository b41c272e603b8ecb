#pragma once

#include "Engine/Core/Ref.h"
#include "Scripts/CustomJoystick/ITouchPointStrategy.h"

class CustomJoystick;

/// The joystick stays at the bottom of the screen, and every touch is measured from its centre.
class StaticTouchPointStrategy final : public ITouchPointStrategy {
public:
    explicit StaticTouchPointStrategy(CustomJoystick& owner);

    Engine::Vector2 GetTouchOrigin(Engine::RectTransform& joystickRect, const Engine::RectTransform& canvasRect,
                                   Engine::Vector2 pressPosition) override;
    void OnTouchStarted() override;
    void OnTouchEnded() override {}

private:
    Engine::Ref<CustomJoystick> _owner;
};
