#pragma once

#include "Tools/Art/Kit/Node.h"
#include "Tools/Art/Land/IslandPlan.h"

#include <vector>

namespace Art {

/// The root carries the ground, with the sea's surface at y = 0, and its rocks; its child "Plants" the trees and
/// undergrowth. Its other children are the convex "Collider_N" and the markers "Site_N", each on the waterline and
/// facing the sea, where a structure can stand.
Node BuildIsland(const IslandPlan& plan);

/// All of an island that is seen, as one mesh.
Mesh WholeIsland(const Node& island);

/// Sea stacks, one on each disc of the plan's shape, inside one "Collider_0".
Node BuildRocks(const IslandPlan& plan);

/// Everything that Data/Art/Islands.json describes.
std::vector<Node> BuildIslands();

/// The document that holds "shapes", "biomes", "islands" and "rocks".
Engine::JsonReader LoadIslandCatalogue();

} // namespace Art
