#pragma once

#include "Tools/Art/Ships/HullForm.h"

namespace Art {

/// How far a hatch stands above its deck.
inline constexpr float HatchHeight = 0.16f;

/// What furnishes a bare hull: hatches, stairs, railings, the wheel, gun ports, cabin windows, lanterns, the beak.
Mesh BuildFittings(const HullForm& form, const Livery& livery);

} // namespace Art
