#pragma once

#include "Content/Kit/Piece.h"

namespace Content {

/// Adds to a canvas the dialog that offers an anonymous player to sign in.
void AddSignInPrompt(Kit::Parent canvas);

} // namespace Content
