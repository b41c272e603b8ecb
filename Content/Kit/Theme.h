#pragma once

#include "Engine/Core/Color.h"

namespace Engine {
class Font;
}

namespace Content::Kit {

// Measures, in canvas units. The canvas is 1536 wide, and from 2048 (3:4) to 3584 (9:21) high.
inline constexpr float Margin = 48.0f;
inline constexpr float Gap = 24.0f;
inline constexpr float TouchSize = 176.0f;
inline constexpr float SmallestText = 44.0f;
inline constexpr float BodyText = 56.0f;
inline constexpr float LargeText = 68.0f;
inline constexpr float TitleText = 88.0f;

/// The colour of a button or a bar.
enum class Tone {
    Green, ///< Go on, or buy.
    Gold,  ///< A reward.
    Red,   ///< A warning.
    Blue,  ///< Any other choice.
    Wood,  ///< The lesser choice.
};

/// What a panel is made of.
enum class Skin {
    Navy,      ///< With a brass edge.
    Wood,      ///< With a brass edge.
    Parchment, ///< A card. Texts made inside it are written in dark ink.
    Well,      ///< Sunk into a navy panel: behind a list, or an empty slot.
    Row,       ///< Raised from a navy panel.
    Pill,      ///< Round-ended and translucent, for figures over the sea. At least 96 high.
    Plain,     ///< A white rounded rectangle, to be tinted.
    Highlight, ///< Only a glowing gold edge, 14 inside its rectangle: `Fill(-14)` lays it around its parent.
    Frame,     ///< A dialog's: navy in wood, with brass corners.
};

namespace Palette {

inline constexpr Engine::Color Cream = Engine::Color::Hex(0xFFF8E6);
inline constexpr Engine::Color Muted = Engine::Color::Hex(0xA9C3E8);
inline constexpr Engine::Color Outline = Engine::Color::Hex(0x1B1A2E);
inline constexpr Engine::Color Ink = Engine::Color::Hex(0x4A2A14);
inline constexpr Engine::Color Navy = Engine::Color::Hex(0x173259);
inline constexpr Engine::Color Shade = Engine::Color::Hex(0x050C1C, 0.72f);
inline constexpr Engine::Color Green = Engine::Color::Hex(0x7FE04A);
inline constexpr Engine::Color Gold = Engine::Color::Hex(0xFFD04A);
inline constexpr Engine::Color Red = Engine::Color::Hex(0xFF5C4A);
inline constexpr Engine::Color Blue = Engine::Color::Hex(0x4FBDFF);
inline constexpr Engine::Color Wood = Engine::Color::Hex(0xC98A50);

Engine::Color Of(Tone tone);

/// For outlining words on that tone.
Engine::Color DeepOf(Tone tone);

} // namespace Palette

/// Both cover all of the game's languages.
const Engine::Font& BodyFont();
const Engine::Font& TitleFont();

} // namespace Content::Kit
