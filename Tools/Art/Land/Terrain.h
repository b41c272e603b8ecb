#pragma once

#include "Tools/Art/Kit/Mesh.h"

namespace Art {

class IslandShape;

/// The bare ground of an island: each level is a sheet of triangles cut along the level's edge, with a bank or a
/// cliff hanging from the cut.
Mesh BuildTerrain(const IslandShape& shape);

} // namespace Art
