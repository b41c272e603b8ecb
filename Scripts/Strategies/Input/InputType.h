#pragma once

namespace Corvane::Strategies::Input {

/// How a unit's ship is steered.
enum class InputType { Joystick, AISailing, AISimple };

} // namespace Corvane::Strategies::Input
