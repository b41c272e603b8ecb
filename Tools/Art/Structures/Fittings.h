#pragma once

#include "Tools/Art/Kit/Mesh.h"

/// What structures are put together from. Unless it says otherwise, each stands on the origin and faces +z.
namespace Art::Fittings {

inline constexpr Color Plank = Color::Hex(0xC8975C);
inline constexpr Color Timber = Color::Hex(0x6E4A2E);
inline constexpr Color Plaster = Color::Hex(0xF6EBD2);
inline constexpr Color Canvas = Color::Hex(0xF8F0DC);
inline constexpr Color Stone = Color::Hex(0xB5AEA2);
inline constexpr Color Iron = Color::Hex(0x434852);
inline constexpr Color Soot = Color::Hex(0x221C20);
inline constexpr Color Gold = Color::Hex(0xFFC93C);
inline constexpr Color Crimson = Color::Hex(0xCC3B32);
inline constexpr Color Navy = Color::Hex(0x2D62B0);
inline constexpr Color Lamplight = Color::Hex(0xFFD97A);
inline constexpr Color Flame = Color::Hex(0xFF7A1E);

/// The height of every pier and quay above the sea.
inline constexpr float DeckHeight = 1.8f;

/// The colour a little lighter or darker, always the same for the same number: no two boards are alike.
Color Weathered(Color color, int piece);

/// A box that stands on a point.
Mesh Slab(Vector3 foot, Vector3 size, Color color);

/// Boards that lie along x, with their tops on y = 0.
Mesh Planking(Vector2 size);

/// A deck on piles, DeckHeight above the origin.
Mesh Pier(Vector2 size);

/// Courses of blocks, with a level top.
Mesh Masonry(Vector3 size, Color color);

/// The same for a round tower.
Mesh RoundMasonry(float baseRadius, float topRadius, float height, Color color);

/// Two slopes of tiles with their ridge along z, over gables in the wall's colour.
Mesh Roof(Vector2 size, float rise, Color tiles, Color gable);

/// Timber-framed, with its gable and door to the front.
Mesh House(Vector3 size, Color wall, Color tiles);

/// Centred on the origin.
Mesh Window();
Mesh Door();

/// A striped canopy on four poles.
Mesh Awning(Vector2 size, Color stripe, Color otherStripe = Canvas);
Mesh Tent(float radius, Color stripe);
Mesh Banner(float height, Color cloth);
Mesh LampPost();
Mesh Brazier();
Mesh Barrel(Color staves = Plank);
Mesh Crate();

/// A few crates and barrels, about four units across.
Mesh Stores();
Mesh Table();
Mesh Rowboat(Color paint);

/// Floats on the origin.
Mesh Buoy(Color paint);

} // namespace Art::Fittings
