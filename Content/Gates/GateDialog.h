#pragma once

#include "Content/Kit/Piece.h"

namespace Content {

/// The dialog that tells what a sea's gate asks, and what lies beyond it.
void AddGateDialog(Kit::Parent canvas);

} // namespace Content
