#pragma once

#include "Engine/Core/Vector3.h"

namespace Corvane::Strategies::Input {

/// Whoever steers a ship. The sailing model asks it in every physics step.
class IInputStrategy {
public:
    virtual ~IInputStrategy() = default;

    /// In the world. Its length, up to 1, is the throttle.
    virtual Engine::Vector3 InputDirection() const = 0;
    virtual bool HasInput() const = 0;
    /// Tells it the ship's level heading, and the dot product of that with the wind: 1 with the wind dead astern.
    virtual void OnDirectionUpdated(Engine::Vector3 forward, float toWind) = 0;
    virtual void ToggleInput(bool hasInput) = 0;
};

} // namespace Corvane::Strategies::Input
