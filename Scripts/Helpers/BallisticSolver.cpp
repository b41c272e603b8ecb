/*
 * Solves drag-free shots under scaled gravity. The launch angle comes from a quadratic in its
 * tangent, whose two roots are the low and the high arc; velocities and flight times are built on
 * that angle. An empty result means that the target is out of reach or fails a check made
 * beforehand.
 */
#include "Scripts/Helpers/BallisticSolver.h"

#include "Engine/Physics/Physics.h"
#include "Engine/Scene/Transform.h"

namespace Corvane::Helpers::BallisticSolver {

using namespace Engine;

namespace {

/// A discriminant this little below 0 is rounding: the shot just grazes its target.
constexpr float GrazingTolerance = -0.01f;
constexpr float MinDistance = 0.001f;
constexpr float MinSqrFacing = 1e-4f;

std::optional<float> TryRoot(float discriminant) {
    // A discriminant of -0.005 is raised to 0 and gives a root of 0, while -0.02 gives no result.
    return discriminant < GrazingTolerance ? std::nullopt : std::optional(std::sqrt(std::max(discriminant, 0.0f)));
}

// Only the offset's level length and height shape the arc; its direction comes from the heading,
// which must be level and of unit length.
std::optional<Vector3> TryLaunch(Vector3 heading, Vector3 offset, float speed, float gravityModifier, Mode mode) {
    const auto angle = TrySolveAngle(offset.Horizontal().Magnitude(), offset.y, speed, gravityModifier, mode);
    return angle ? std::optional((heading * (speed * angle->cosine)).WithY(speed * angle->sine)) : std::nullopt;
}

/// Seconds until a shot aimed along the offset comes down through a height, counted from the muzzle.
std::optional<float> TryTimeToHeight(Vector3 offset, float height, float speed, float gravityModifier, Mode mode) {
    const float distance = offset.Horizontal().Magnitude();
    // The solver divides by the distance, so a target straight above or below is turned away
    // first.
    const auto angle =
        distance < MinDistance ? std::nullopt : TrySolveAngle(distance, offset.y, speed, gravityModifier, mode);
    if (!angle) {
        return std::nullopt;
    }
    const float gravity = Gravity(gravityModifier);
    const float verticalSpeed = speed * angle->sine;
    // Adding the root picks the later crossing. With a vertical speed of 20, gravity 10 and height
    // 15, the root is 10 and the time 3 seconds; the rising shot passed that height at 1.
    const auto root = TryRoot(verticalSpeed * verticalSpeed - 2.0f * gravity * height);
    return root ? std::optional((verticalSpeed + *root) / gravity) : std::nullopt;
}

} // namespace

// Positive for a downward pull, as the engine's y is negative then.
float Gravity(float gravityModifier) {
    return -Physics::Gravity.y * gravityModifier;
}

// Distance and gravity must not be 0, since the tangent is divided by both.
std::optional<LaunchAngle> TrySolveAngle(float distance, float height, float speed, float gravityModifier, Mode mode) {
    const float gravity = Gravity(gravityModifier);
    const float sqrSpeed = speed * speed;
    const auto root =
        TryRoot(sqrSpeed * sqrSpeed - gravity * (gravity * distance * distance + 2.0f * height * sqrSpeed));
    if (!root) {
        return std::nullopt;
    }
    // At speed 20, gravity 10, distance 32 and height 0, the root is 240, so the tangent is 160 /
    // 320 = 0.5 for the low arc and 640 / 320 = 2 for the high one.
    const float tangent = (mode == Mode::Low ? sqrSpeed - *root : sqrSpeed + *root) / (gravity * distance);
    const float cosine = 1.0f / std::sqrt(tangent * tangent + 1.0f);
    return LaunchAngle{cosine, tangent * cosine};
}

std::optional<Vector3> TryGetBallisticVelocity(const Transform& firePoint, Vector3 target, float speed, float maxRange,
                                               Mode mode, float gravityModifier) {
    const Vector3 facing = firePoint.Forward().Horizontal();
    // A fire point aimed almost straight up or down has no usable level heading.
    if (facing.SqrMagnitude() < MinSqrFacing) {
        return std::nullopt;
    }
    const Vector3 heading = facing.Normalized();
    const Vector3 offset = target - firePoint.Position();
    // Range is measured along the facing: a target 40 away on the level but 60 degrees to the side
    // counts as 20, and one behind is refused.
    const float forwardDistance = Vector3::Dot(heading, offset);
    if (forwardDistance <= 0.0f || forwardDistance > maxRange) {
        return std::nullopt;
    }
    return TryLaunch(heading, offset, speed, gravityModifier, mode);
}

std::optional<Vector3> TryGetBallisticVelocityToTarget(const Transform& firePoint, Vector3 target, float speed,
                                                       float range, float gravityModifier) {
    const Vector3 offset = target - firePoint.Position();
    const float distance = offset.Horizontal().Magnitude();
    if (distance < MinDistance || distance > range) {
        return std::nullopt;
    }
    // Heads straight for the target wherever the fire point faces, on the high arc. The division
    // is sound because tiny distances were refused above.
    return TryLaunch(offset.Horizontal() / distance, offset, speed, gravityModifier, Mode::High);
}

std::optional<float> TryGetFlightTime(const Transform& firePoint, Vector3 target, float speed, float gravityModifier,
                                      Mode mode) {
    const Vector3 offset = target - firePoint.Position();
    return TryTimeToHeight(offset, offset.y, speed, gravityModifier, mode);
}

std::optional<float> TryGetFlightTimeOld(const Transform& firePoint, Vector3 target, float speed, float gravityModifier,
                                         Mode mode) {
    const Vector3 muzzle = firePoint.Position();
    // The angle is still solved for the target, but the time runs until the shot is down at world
    // height 0: from a muzzle at y = 5, that is a height of -5.
    return TryTimeToHeight(target - muzzle, -muzzle.y, speed, gravityModifier, mode);
}

} // namespace Corvane::Helpers::BallisticSolver
