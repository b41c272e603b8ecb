/*
 * Turns the start and end of a touch into fades to full and to zero alpha, which run as routines
 * on the owning joystick.
 */
#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Scene/Routine.h"
#include "Scripts/CustomJoystick/ITouchPointStrategy.h"

class CustomJoystick;

/// The joystick appears under the finger, and fades away when that is lifted.
class DynamicTouchPointStrategy final : public Engine::Object, public ITouchPointStrategy {
public:
    explicit DynamicTouchPointStrategy(CustomJoystick& owner);

    Engine::Vector2 GetTouchOrigin(Engine::RectTransform& joystickRect, const Engine::RectTransform& canvasRect,
                                   Engine::Vector2 pressPosition) override;
    void OnTouchStarted() override { StartFade(1.0f); }
    void OnTouchEnded() override { StartFade(0.0f); }

private:
    void StartFade(float alpha);
    Engine::Routine Fade(float alpha);

    Engine::Ref<CustomJoystick> _owner;
    // The latest fade. StartFade stops it before replacing it, so two fades never write the alpha
    // in turn.
    Engine::RoutineHandle _fade;
};
