/*
 * Answers the same world direction until a leg runs out, then takes a new one from the ship's
 * heading.
 */
#pragma once

#include "Scripts/Strategies/Input/IInputStrategy.h"

namespace Corvane::Strategies::Input {

/// Wanders, with a random change of course every few seconds.
class AISimpleInputStrategy final : public IInputStrategy {
public:
    Engine::Vector3 InputDirection() const override { return _inputDirection; }
    bool HasInput() const override { return _hasInput; }
    void OnDirectionUpdated(Engine::Vector3 forward, float toWind) override;
    void ToggleInput(bool hasInput) override { _hasInput = hasInput; }

private:
    Engine::Vector3 _inputDirection = Engine::Vector3::Forward;
    // Starting at zero, it lets the first update choose a course without waiting out a leg.
    float _nextChangeTime = 0.0f;
    bool _hasInput = true;
};

} // namespace Corvane::Strategies::Input
