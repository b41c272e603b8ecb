#pragma once

#include "Content/Kit/Piece.h"

namespace Content {

// The two popups that lead to the store. Each is added to a canvas.

void AddRateUsPopup(Kit::Parent canvas);
void AddVersionUpdatePopup(Kit::Parent canvas);

} // namespace Content
