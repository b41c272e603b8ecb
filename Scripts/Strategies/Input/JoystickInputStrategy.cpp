/*
 * Turns the player's joystick into a course and a throttle, and reports the ship's real heading
 * back to the joystick.
 */
#include "Scripts/Strategies/Input/JoystickInputStrategy.h"

#include "Scripts/CustomJoystick/CustomJoystick.h"
#include "Scripts/Game/GameSettings.h"
#include "Scripts/UI/SpeedSliderController.h"

namespace Corvane::Strategies::Input {

using namespace Engine;

JoystickInputStrategy::JoystickInputStrategy(CustomJoystick& joystick, const Game::GameSettings& gameSettings,
                                             Ref<UI::SpeedSliderController> speedSlider)
    : _joystick(joystick), _gameSettings(&gameSettings), _speedSlider(speedSlider) {}

Vector3 JoystickInputStrategy::InputDirection() const {
    return HasInput() ? _joystick->DirectionXZ() : Vector3::Zero;
}

bool JoystickInputStrategy::HasInput() const {
    return _joystick->HasInput();
}

float JoystickInputStrategy::SpeedFactor() const {
    // Read on every call, so a change of the setting takes effect at once. Without a slider the
    // stick gives the throttle even in this mode.
    if (_gameSettings->isAlternativeControlEnabled && _speedSlider) {
        return HasInput() ? _speedSlider->Value() : 0.0f;
    }
    // A stick at (0.3, 0.4) gives 0.5, and anything longer than 1 is capped at full throttle.
    return std::min(1.0f, _joystick->DirectionXZ().Magnitude());
}

void JoystickInputStrategy::OnDirectionUpdated(Vector3 forward, float toWind) {
    _lastForward = forward;
    _joystick->SetActualDirection(forward, toWind);
}

void JoystickInputStrategy::SetInitialForward(Vector3 forward) {
    // Zero means that no heading is known yet. Once an update has reported one, this call changes
    // nothing.
    if (_lastForward == Vector3::Zero) {
        _lastForward = forward;
    }
}

void JoystickInputStrategy::SetVisualInput(Vector3 direction) {
    _joystick->SetVisualInput(direction, 1.0f);
}

void JoystickInputStrategy::ClearInput() {
    _joystick->ClearVisualInput();
}

} // namespace Corvane::Strategies::Input
