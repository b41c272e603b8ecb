/*
 * Turns a horizontal distance into the half-angle within which fire is allowed.
 */
#include "Scripts/Ship/Data/AttackSector.h"

namespace Corvane::Ship::Data {

using namespace Engine;

float AttackSector::Evaluate(float distance) const {
    constexpr float pointBlankAngle = 70.0f;
    if (distance < minDistance) {
        return Math::Lerp(pointBlankAngle, sectorByDistance.Evaluate(0.0f),
                          Math::InverseLerp(0.0f, minDistance, distance));
    }
    return distance > maxDistance ? 0.0f
                                  : sectorByDistance.Evaluate(Math::InverseLerp(minDistance, maxDistance, distance));
}

} // namespace Corvane::Ship::Data
