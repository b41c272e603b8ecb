/*
 * Hands a given direction straight on as the steering input and ignores the reports of heading and
 * wind.
 */
#pragma once

#include "Scripts/Strategies/Input/IDesiredDirectionInputStrategy.h"

namespace Corvane::Strategies::Input {

/// Steers exactly as a scripted crossing says, whatever the wind.
class CinematicInputStrategy final : public IDesiredDirectionInputStrategy {
public:
    Engine::Vector3 InputDirection() const override { return _inputDirection; }
    bool HasInput() const override { return _hasInput; }
    void OnDirectionUpdated(Engine::Vector3, float) override {}
    void ToggleInput(bool hasInput) override { _hasInput = hasInput; }

    // Kept at the length it is given, since that length is the throttle: a vector of length 0.5
    // asks for half.
    void SetDesiredDirection(Engine::Vector3 desired) override { _inputDirection = desired; }
    bool IgnoreWindLimit() const override { return _ignoreWindLimit; }
    void SetIgnoreWindLimit(bool ignores) override { _ignoreWindLimit = ignores; }

private:
    Engine::Vector3 _inputDirection;
    bool _hasInput = true;
    // This class only reports the flag; its own course does not depend on it.
    bool _ignoreWindLimit = true;
};

} // namespace Corvane::Strategies::Input
