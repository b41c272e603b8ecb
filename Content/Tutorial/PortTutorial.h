#pragma once

#include "Content/Kit/Piece.h"

namespace Corvane::UI::Screens {
class PortScreen;
}

namespace Content {

/// The port's tutorials, with their veil and their hand. Add it after the screen and before the shops.
void AddPortTutorial(Kit::Parent canvas, const Corvane::UI::Screens::PortScreen& screen);

} // namespace Content
