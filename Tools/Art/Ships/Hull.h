#pragma once

#include "Tools/Art/Ships/HullForm.h"

namespace Art {

/// The planked shell with its painted strakes, decks, bulwarks, bulkheads, stem and rudder. Planked faces carry
/// texture coordinates for the hull shader: units along the plank, and planks across counted from well above 0.
Mesh BuildHull(const HullForm& form, const Livery& livery);

/// The outline of the hull cut across at z up to a level, clockwise as seen from ahead.
std::vector<Vector3> HullSection(const HullForm& form, float z, float topLevel);

} // namespace Art
