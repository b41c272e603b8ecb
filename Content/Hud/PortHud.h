#pragma once

#include "Content/Kit/Piece.h"
#include "Scripts/UI/Screens/PortScreen.h"

namespace Content {

/// How much of the foot of the port's screen its buttons take, with a gap above them.
inline constexpr float PortButtonsHeight = 550.0f;

/// The port's screen with its own pool: counters and settings along the top, the ship's name under them, and at the
/// foot the shops and the go button, or else the price of the ship on show. The inventory, its lines and the carousel
/// are the caller's to add.
Corvane::UI::Screens::PortScreen& AddPortScreen(Kit::Parent canvas);

} // namespace Content
