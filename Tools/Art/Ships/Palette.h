#pragma once

#include "Engine/Core/Color.h"

/// The colours of materials that look the same on every ship and everything it carries.
namespace Art::Palette {

using Engine::Color;

inline constexpr Color Iron = Color::Hex(0x3B414B);
inline constexpr Color Steel = Color::Hex(0xB9C3CE);
inline constexpr Color Gold = Color::Hex(0xFFC832);
inline constexpr Color Bone = Color::Hex(0xF2EBD6);
inline constexpr Color Oak = Color::Hex(0x9C6435);
inline constexpr Color Pine = Color::Hex(0xD5A45F);
inline constexpr Color DarkWood = Color::Hex(0x54341E);
inline constexpr Color Tar = Color::Hex(0x3A2C24);
inline constexpr Color Hemp = Color::Hex(0xCDB27C);
/// Weathered rigging: far thinner than a pixel at sea, where tar-black lines break up into dark dashes over the sails
/// and the water, a mid tone sinks into both and still reads as rope in port.
inline constexpr Color Cordage = Color::Hex(0x7A634D);
inline constexpr Color Hollow = Color::Hex(0x17120F);
inline constexpr Color Crimson = Color::Hex(0xC22B2B);

/// The hull shader reads an alpha of 0 as "gives its own light".
inline constexpr Color Lamplight = Color::Hex(0xFFD873, 0.0f);

} // namespace Art::Palette
