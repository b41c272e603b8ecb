#pragma once

#include "Content/Kit/Piece.h"

namespace Corvane::UI::Screens {
class PortScreen;
}

namespace Corvane::UI::Shop {
class ShopNotification;
}

namespace Content {

/// A badge on the corner of a button, off at first.
Corvane::UI::Shop::ShopNotification& AddShopBadge(Kit::Parent button);

/// Adds all of the port's shop dialogs to the canvas of its screen, and their badges to that screen's buttons.
void AddPortShops(Kit::Parent canvas, Corvane::UI::Screens::PortScreen& screen);

} // namespace Content
