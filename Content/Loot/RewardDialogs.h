#pragma once

#include "Content/Kit/Piece.h"

namespace Corvane::UI {
class FlyCurrencyAnimation;
}

namespace Content {

/// The two dialogs of the sea that offer an ad: for a lost ship, and for the spoils of a boarding.
void AddRewardDialogs(Kit::Parent canvas, Corvane::UI::FlyCurrencyAnimation& coinFlight);

} // namespace Content
