#pragma once

#include "Engine/Scene/Random.h"

namespace VectorExtensions {

/// On a level circle; the angle is in degrees from +x towards +z.
inline Engine::Vector3 GetPointInRadius(Engine::Vector3 center, float angle, float radius) {
    const float radians = angle * Engine::Math::Deg2Rad;
    return center + Engine::Vector3{std::cos(radians) * radius, 0.0f, std::sin(radians) * radius};
}

inline Engine::Vector3 GetPointInRandomRadius(Engine::Vector3 center, float angle, float minRadius, float maxRadius) {
    return GetPointInRadius(center, angle, Engine::Random::Range(minRadius, maxRadius));
}

} // namespace VectorExtensions
