#pragma once

#include "Content/Kit/Piece.h"

namespace Corvane::UI::Ads {
class AdGemsButton;
}

namespace Corvane::UI::Buttons {
class X2RewardButton;
}

namespace Content {

// Each is left for the caller to place.

/// The offer to double a sale. It is switched off by the sea screen.
Kit::Piece<Corvane::UI::Buttons::X2RewardButton> AddX2RewardButton(Kit::Parent parent);
/// The port's free gems.
Kit::Piece<Corvane::UI::Ads::AdGemsButton> AddAdGemsButton(Kit::Parent parent);

} // namespace Content
