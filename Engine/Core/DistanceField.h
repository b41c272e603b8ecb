#pragma once

#include "Engine/Core/Vector2.h"

#include <cstddef>
#include <vector>

namespace Engine {

/// For each cell of a grid of `columns` by `rows`, stored row by row, the squared distance in cells to the nearest
/// cell for which `isFrom` holds; infinity when none does. Linear in the number of cells, and exact for cells up to
/// 4096 apart (a square below 2^24, where single precision still holds every whole number), which halves the memory
/// of double precision; farther apart, to single precision.
std::vector<float> SquaredDistances(const std::vector<bool>& isFrom, size_t columns, size_t rows);

/// The smallest convex polygon around the points, anticlockwise. Corners that add less than a sliver of area are left
/// out, so fewer than three points come back for points along one line.
std::vector<Vector2> ConvexOutline(std::vector<Vector2> points);

} // namespace Engine
