#pragma once

#include "Engine/Core/Vector2.h"

namespace Engine {
class RectTransform;
}

/// Where the joystick sits, and when it shows.
class ITouchPointStrategy {
public:
    virtual ~ITouchPointStrategy() = default;

    /// The screen point from which this touch is measured.
    virtual Engine::Vector2 GetTouchOrigin(Engine::RectTransform& joystickRect, const Engine::RectTransform& canvasRect,
                                           Engine::Vector2 pressPosition) = 0;
    virtual void OnTouchStarted() = 0;
    virtual void OnTouchEnded() = 0;
};
