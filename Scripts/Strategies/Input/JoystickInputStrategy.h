#pragma once

#include "Engine/Core/Ref.h"
#include "Scripts/Strategies/Input/ISpeedInputStrategy.h"

class CustomJoystick;

namespace Corvane::Game {
class GameSettings;
}

namespace Corvane::UI {
class SpeedSliderController;
}

namespace Corvane::Strategies::Input {

/// The player's thumb. The stick is also the throttle, unless the alternative control leaves that to a slider.
class JoystickInputStrategy final : public ISpeedInputStrategy {
public:
    JoystickInputStrategy(CustomJoystick& joystick, const Game::GameSettings& gameSettings,
                          Engine::Ref<UI::SpeedSliderController> speedSlider);

    Engine::Vector3 InputDirection() const override;
    bool HasInput() const override;
    float SpeedFactor() const override;
    void OnDirectionUpdated(Engine::Vector3 forward, float toWind) override;
    void ToggleInput(bool) override {}

    /// Counts only until the ship has reported a heading.
    void SetInitialForward(Engine::Vector3 forward);
    /// Shows an autopilot's steering on the joystick, until it is cleared.
    void SetVisualInput(Engine::Vector3 direction);
    void ClearInput();

private:
    Engine::Ref<CustomJoystick> _joystick;
    const Game::GameSettings* _gameSettings;
    Engine::Ref<UI::SpeedSliderController> _speedSlider;
    Engine::Vector3 _lastForward;
};

} // namespace Corvane::Strategies::Input
