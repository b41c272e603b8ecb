#pragma once

#include "Tools/Art/Kit/Node.h"

#include <vector>

namespace Art {

/// All that is built on the sea and its shores. A structure has its origin on the waterline, with the land behind it
/// and the water towards +z, so it fits an island's "Site_N" as it is. Its "Collider_N" children are convex.
///
/// Those that take after their sea carry a biome's name: "TropicalTown", "MistyMine", "VolcanicSeaGate",
/// "TropicalFortKeep", "MistyPort".
std::vector<Node> BuildStructures();

} // namespace Art
