#pragma once

#include "Content/Kit/Kit.h"

namespace Content {

/// Makes a text show a key of Assets/Texts in the player's language, also after that changes. The parameters are keys
/// too. A text that the game's code fills needs only FollowLanguageFont.
///
///     Localize(Kit::Paragraph(dialog.body, "Offer"), "shipwright_offer");
///     shop.buyButton = Localize(Kit::Button(dialog.body, "Buy"), "buy").Width(360.0f);
Kit::Piece<Engine::Text> Localize(Kit::Piece<Engine::Text> text, std::string_view key,
                                  std::vector<std::string> parameters = {});

/// The same for the label of a button, row, banner or input field.
template <class T, class Parts>
    requires requires(Parts parts) { parts.label; }
Kit::Piece<T, Parts> Localize(Kit::Piece<T, Parts> piece, std::string_view key) {
    Localize(piece.label, key);
    return piece;
}

/// Gives running text the typeface of the player's language. Titles keep their own.
Kit::Piece<Engine::Text> FollowLanguageFont(Kit::Piece<Engine::Text> text);

} // namespace Content
