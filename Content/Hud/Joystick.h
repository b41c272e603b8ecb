#pragma once

#include "Content/Kit/Piece.h"

class CustomJoystick;

namespace Content {

/// Adds the joystick, and the finger that invites the first touch, to a parent that covers the screen.
CustomJoystick& AddJoystick(Kit::Parent parent);

} // namespace Content
