#pragma once

#include "Engine/Core/Vector3.h"
#include "Scripts/Helpers/BallisticMode.h"

#include <optional>

namespace Engine {
class Transform;
}

namespace Corvane::Helpers::BallisticSolver {

// The flight of a shot without drag, under the world's gravity times a modifier. Each function answers nothing when
// the shot cannot get there.

using Mode = BallisticMode;

struct LaunchAngle {
    float cosine = 0.0f;
    float sine = 0.0f;
};

/// The downward acceleration of such a shot.
float Gravity(float gravityModifier);

/// The elevation that reaches a point at this horizontal distance and this much above the muzzle.
std::optional<LaunchAngle> TrySolveAngle(float distance, float height, float speed, float gravityModifier, Mode mode);

/// A shot along the fire point's level facing; only its elevation is solved. The target must lie ahead, by at most
/// maxRange.
std::optional<Engine::Vector3> TryGetBallisticVelocity(const Engine::Transform& firePoint, Engine::Vector3 target,
                                                       float speed, float maxRange, Mode mode, float gravityModifier);

/// A lobbed shot straight towards the target, whichever way the fire point faces.
std::optional<Engine::Vector3> TryGetBallisticVelocityToTarget(const Engine::Transform& firePoint,
                                                               Engine::Vector3 target, float speed, float range,
                                                               float gravityModifier);

/// Seconds until a shot aimed at the target comes down through the target's height.
std::optional<float> TryGetFlightTime(const Engine::Transform& firePoint, Engine::Vector3 target, float speed,
                                      float gravityModifier, Mode mode);

/// Seconds until a shot aimed at the target comes down to the sea.
std::optional<float> TryGetFlightTimeOld(const Engine::Transform& firePoint, Engine::Vector3 target, float speed,
                                         float gravityModifier, Mode mode);

} // namespace Corvane::Helpers::BallisticSolver
