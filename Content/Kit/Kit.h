#pragma once

// The one kit that every screen and dialog is put together from, so that all of them look alike:
//
//     const auto dialog = Kit::Dialog(object, "Shipwright");
//     Kit::Paragraph(dialog.body, "Offer", "A stronger hull, captain?");
//     const auto row = Kit::ListRow(dialog.body, "Hull", "Stats/Health", "Oak planks");
//     shop.buyButton = Kit::PriceButton(row, "Buy", "Currency/Coins", "250").Width(360.0f);
//
// Piece.h has the ways to place a piece. Tools/Drive/Gallery shows them all. Give a control a name of its own: that
// is how a script taps it.

#include "Content/Kit/Containers.h"
#include "Content/Kit/Controls.h"
#include "Content/Kit/Dialog.h"
#include "Content/Kit/Pictures.h"
#include "Content/Kit/Texts.h"
