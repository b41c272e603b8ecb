#pragma once

#include "Tools/Art/Kit/Mesh.h"

#include <span>

namespace Art {

/// A coarser copy of a model's mesh, for when it is seen from so far that the difference is smaller than a pixel.
struct DetailLevel {
    Mesh mesh;
    /// In metres: how far a corner of the original lies at most from the faces about the point that it was moved onto.
    float error = 0.0f;
};

/// Copies of the mesh with ever fewer triangles, one for each of these errors (ascending, in metres), made by joining
/// the ends of the edges whose joining moves the surface least. Borders of colour, texture and material, and open
/// edges, count as surface, so they stay in place as the faces do. Sails and flags, whose shaders move and furl their
/// corners, and glowing parts are copied whole. A copy that would keep more than `keptShare` of the triangles of the
/// one before it is left out, so every level saves enough to be worth its draw call.
std::vector<DetailLevel> SimplifiedLevels(const Mesh& mesh, std::span<const float> errors, float keptShare = 0.7f);

} // namespace Art
