/*
 * Turns a wanted heading into gradual stick input through two turn limits in a row.
 * OnDirectionUpdated swings the current heading towards the target, hands it to the wrapped
 * sailing strategy, and smooths that strategy's answer before InputDirection reports it.
 * SetDesiredDirection stores the target, so the heading itself moves only on the next update.
 */
#include "Scripts/Strategies/Input/TutorialAutopilotInputStrategy.h"

#include "Engine/Scene/Time.h"
#include "Scripts/Strategies/Input/JoystickInputStrategy.h"

namespace Corvane::Strategies::Input {

using namespace Engine;

namespace {

// The limit is on the squared length, so a vector counts as a direction once it is longer than
// 0.01.
bool HasDirection(Vector3 vector) {
    return vector.SqrMagnitude() > 0.0001f;
}

} // namespace

TutorialAutopilotInputStrategy::TutorialAutopilotInputStrategy(std::shared_ptr<IDesiredDirectionInputStrategy> sailing,
                                                               std::shared_ptr<IInputStrategy> joystick)
    : _sailing(std::move(sailing)), _joystick(std::move(joystick)) {}

void TutorialAutopilotInputStrategy::OnDirectionUpdated(Vector3 forward, float toWind) {
    const float step = Time::DeltaTime();
    // A new turn starts from the ship's own heading. At 2 radians, about 115 degrees, per second,
    // a step of 0.02 s turns it by about 2.3 degrees.
    const Vector3 start = HasDirection(_currentDesired) ? _currentDesired : forward;
    _currentDesired = HasDirection(_targetDesired)
                          ? Vector3::RotateTowards(start, _targetDesired, _turnSpeed * Math::Rad2Deg * step)
                          : Vector3::Zero;

    // The sailing strategy needs the new heading before its own update, and its answer is read
    // only after that.
    _sailing->SetDesiredDirection(_currentDesired);
    _sailing->OnDirectionUpdated(forward, toWind);

    // A change of tack would otherwise throw the stick across in one step.
    const Vector3 raw = _sailing->InputDirection();
    _smoothedInputDirection =
        HasDirection(_smoothedInputDirection)
            ? Vector3::RotateTowards(_smoothedInputDirection, raw, OutputTurnSpeedDegPerSec * step).Normalized()
            : raw;
    _inputDirection = _smoothedInputDirection;

    _joystick->OnDirectionUpdated(forward, toWind);
}

void TutorialAutopilotInputStrategy::ToggleInput(bool hasInput) {
    _hasInput = hasInput;
    _sailing->ToggleInput(hasInput);
    // Without this reset, the next run would turn away from a stale direction instead of taking
    // its first one whole.
    _smoothedInputDirection = Vector3::Zero;
    ClearInput();
}

void TutorialAutopilotInputStrategy::SetDesiredDirection(Vector3 desired) {
    _targetDesired = HasDirection(desired) ? desired.Normalized() : Vector3::Zero;
    if (auto* const joystick = dynamic_cast<JoystickInputStrategy*>(_joystick.get())) {
        joystick->SetVisualInput(_currentDesired);
    }
}

void TutorialAutopilotInputStrategy::ClearInput() {
    if (auto* const joystick = dynamic_cast<JoystickInputStrategy*>(_joystick.get())) {
        joystick->ClearInput();
    }
}

} // namespace Corvane::Strategies::Input
