#pragma once

#include "Tools/Art/Ships/HullForm.h"

namespace Art {

/// Breaks a ship without its rig into a stern, a waist and a bow: scorched, splintered at the breaks, with stumps
/// for masts. The pieces stay where they were in the ship.
std::array<Mesh, 3> BuildWreck(const Mesh& body, const HullForm& form, const Livery& livery, float mastRadius);

} // namespace Art
