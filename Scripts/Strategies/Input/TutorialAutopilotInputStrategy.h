#pragma once

#include "Scripts/Strategies/Input/IDesiredDirectionInputStrategy.h"

#include <memory>

namespace Corvane::Strategies::Input {

/// Sails the player's ship in the first voyage, as gently as a thumb would, and shows its steering on the joystick. It
/// begins switched off.
class TutorialAutopilotInputStrategy final : public IDesiredDirectionInputStrategy {
public:
    static constexpr float OutputTurnSpeedDegPerSec = 120.0f;

    TutorialAutopilotInputStrategy(std::shared_ptr<IDesiredDirectionInputStrategy> sailing,
                                   std::shared_ptr<IInputStrategy> joystick);

    Engine::Vector3 InputDirection() const override { return _inputDirection; }
    bool HasInput() const override { return _hasInput; }
    void OnDirectionUpdated(Engine::Vector3 forward, float toWind) override;
    void ToggleInput(bool hasInput) override;

    void SetDesiredDirection(Engine::Vector3 desired) override;
    bool IgnoreWindLimit() const override { return _sailing->IgnoreWindLimit(); }
    void SetIgnoreWindLimit(bool ignores) override { _sailing->SetIgnoreWindLimit(ignores); }

    /// Gives the joystick back to the player.
    void ClearInput();

private:
    std::shared_ptr<IDesiredDirectionInputStrategy> _sailing;
    std::shared_ptr<IInputStrategy> _joystick;
    Engine::Vector3 _inputDirection;
    Engine::Vector3 _targetDesired;
    Engine::Vector3 _currentDesired;
    Engine::Vector3 _smoothedInputDirection;
    float _turnSpeed = 2.0f; ///< Radians per second.
    bool _hasInput = false;
};

} // namespace Corvane::Strategies::Input
