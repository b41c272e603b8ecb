/*
 * Derives a ball's bounds and its Bullet shape from one scaled radius, so the two agree except
 * where the shape's minimum size applies.
 */
#include "Engine/Physics/SphereCollider.h"

#include "Engine/Physics/Detail/Extents.h"

#include <BulletCollision/CollisionShapes/btSphereShape.h>

namespace Engine {
namespace {

// Radius 0.5 under scale (1, -3, 2) gives 1.5: the signs are dropped first.
float ScaledRadius(float radius, Vector3 scale) {
    const auto [x, y, z] = Detail::Abs(scale);
    return radius * std::max({x, y, z});
}

} // namespace

Bounds SphereCollider::TurnedBounds(Quaternion, Vector3 scale) const {
    const Vector3 reach = Vector3::One * ScaledRadius(radius, scale);
    return {-reach, reach};
}

std::unique_ptr<btConvexShape> SphereCollider::MakeShape(Vector3 scale) const {
    return std::make_unique<btSphereShape>(std::max(ScaledRadius(radius, scale), Detail::SmallestExtent));
}

} // namespace Engine
