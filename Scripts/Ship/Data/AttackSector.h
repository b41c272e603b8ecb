#pragma once

#include "Engine/Core/Curve.h"

namespace Corvane::Ship::Data {

/// How far off its axis a ship's side or a building can fire: wide at close range, and narrower further out.
struct AttackSector {
    float minDistance = 5.0f;
    float maxDistance = 50.0f;

    /// The half-angle in degrees, from minDistance (0) to maxDistance (1).
    Engine::Curve sectorByDistance = Engine::Curve::Linear({{0.0f, 40.0f}, {1.0f, 15.0f}});

    /// The allowed half-angle in degrees at a horizontal distance; 0 out of range.
    float Evaluate(float distance) const;
};

} // namespace Corvane::Ship::Data
