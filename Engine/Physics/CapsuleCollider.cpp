/*
 * Reduces a capsule and its scale to an axis, a radius and a line length, from which both the
 * bounds and the Bullet shape are made.
 */
#include "Engine/Physics/CapsuleCollider.h"

#include "Engine/Physics/Detail/Extents.h"

#include <BulletCollision/CollisionShapes/btCapsuleShape.h>

namespace Engine {
namespace {

/// Everything within the radius of a line between the centres of the two ends.
struct ScaledCapsule {
    ScaledCapsule(const CapsuleCollider& capsule, Vector3 scale) {
        constexpr Vector3 Axes[] = {Vector3::Right, Vector3::Up, Vector3::Forward};
        axis = Axes[static_cast<int>(capsule.direction)];
        // Zero along the axis, so only the two sideways scales compete for the radius.
        const Vector3 across = Detail::Abs(scale) * (Vector3::One - axis);
        radius = capsule.radius * std::max({across.x, across.y, across.z});
        lineLength = std::max(capsule.height * std::abs(Vector3::Dot(scale, axis)) - 2.0f * radius, 0.0f);
    }

    Vector3 axis;
    float radius;
    float lineLength;
};

} // namespace

Bounds CapsuleCollider::TurnedBounds(Quaternion rotation, Vector3 scale) const {
    const ScaledCapsule scaled(*this, scale);
    const Vector3 reach =
        Detail::Abs(rotation * scaled.axis) * (scaled.lineLength * 0.5f) + Vector3::One * scaled.radius;
    return {-reach, reach};
}

std::unique_ptr<btConvexShape> CapsuleCollider::MakeShape(Vector3 scale) const {
    const ScaledCapsule scaled(*this, scale);
    const float thickness = std::max(scaled.radius, Detail::SmallestExtent);
    // Bullet also measures a capsule's height between the centres of its ends, so the line length
    // fits as it is.
    const float length = std::max(scaled.lineLength, Detail::SmallestExtent);
    if (direction == Direction::X) {
        return std::make_unique<btCapsuleShapeX>(thickness, length);
    }
    if (direction == Direction::Z) {
        return std::make_unique<btCapsuleShapeZ>(thickness, length);
    }
    return std::make_unique<btCapsuleShape>(thickness, length);
}

} // namespace Engine
