#pragma once

#include "Content/Kit/Piece.h"

namespace Content {

/// The dialogs of the mines, the camps and the tavern. Each pauses the game while it is up.
void AddStructureDialogs(Kit::Parent canvas);

} // namespace Content
