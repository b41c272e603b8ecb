#pragma once

#include "Engine/Core/Color.h"
#include "Engine/UI/Anchor.h"

namespace Engine {

class Font;

/// How a text is set. Sizes are in the units of its rectangle.
struct TextStyle {
    const Font* font = nullptr; ///< Null for the default one.
    float size = 52.0f;         ///< The em.
    float minSize = 0.0f;       ///< Above 0, the text shrinks as far as this to fit its rectangle.
    Vector2 alignment = Anchor::Center;
    bool wraps = false;
    float lineHeight = 1.2f;    ///< In ems.
    float letterSpacing = 0.0f; ///< In ems, added to every character.
    float tabWidth = 2.0f;      ///< In ems.

    float outlineWidth = 0.0f; ///< In ems, up to 0.14.
    float shadowDrop = 0.0f;   ///< In ems: repeats the outline this far down.
    Color outlineColor = Color::Black;

    bool operator==(const TextStyle&) const = default;
};

} // namespace Engine
