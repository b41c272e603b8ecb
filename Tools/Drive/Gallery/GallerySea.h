#pragma once

#include <string_view>

namespace Drive {

/// The gallery's picture of the world, through the game's own camera: a sloop under sail and firing, beside an island
/// of this biome. It is at its best 2.3 seconds after it loads.
void AddGallerySea(std::string_view biome);

} // namespace Drive
