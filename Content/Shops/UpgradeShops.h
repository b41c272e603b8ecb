#pragma once

#include "Content/Kit/Piece.h"

namespace Corvane::UI::Dialogs {
class UpgradesShopDialog;
}

namespace Content {

Corvane::UI::Dialogs::UpgradesShopDialog& BuildUpgradesShop(Engine::GameObject& object);

/// Adds to a canvas the popup that both upgrade shops ask through.
void AddPurchaseConfirmation(Kit::Parent canvas);

/// Adds the forge's shop, and that popup, to the canvas of a sea.
void AddForgeShop(Kit::Parent canvas);

} // namespace Content
