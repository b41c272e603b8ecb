#pragma once

#include "Content/Kit/Piece.h"

namespace Content {

/// Adds the settings to a canvas, with the choice of language and the deletion of the account that they lead to.
void AddSettingsDialogs(Kit::Parent canvas);

} // namespace Content
