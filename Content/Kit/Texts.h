#pragma once

#include "Content/Kit/Piece.h"
#include "Content/Kit/Theme.h"
#include "Engine/UI/Text.h"

namespace Content::Kit {

// Texts are light and outlined, or dark when they are made inside a parchment card. All of them shrink as far as
// SmallestText to fit their rectangle.

/// One line in the title typeface.
Piece<Engine::Text> Title(Parent parent, std::string name, std::string_view text = {});

/// A few words. Given the height for it, a long one takes a second line.
Piece<Engine::Text> Label(Parent parent, std::string name, std::string_view text = {});

/// Running text, which is as high as its lines need.
Piece<Engine::Text> Paragraph(Parent parent, std::string name, std::string_view text = {});

/// A title on a red ribbon.
struct BannerParts {
    Piece<Engine::Text> label;
};

Piece<Engine::RectTransform, BannerParts> Banner(Parent parent, std::string name, std::string_view text = {});

} // namespace Content::Kit
