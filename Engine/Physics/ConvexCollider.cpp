/*
 * Builds bounds and a Bullet hull from a list of points, scaling each point itself.
 */
#include "Engine/Physics/ConvexCollider.h"

#include "Engine/Physics/Detail/Extents.h"
#include "Engine/Physics/Detail/Pose.h"

#include <BulletCollision/CollisionShapes/btConvexHullShape.h>

namespace Engine {

using namespace Detail;

Bounds ConvexCollider::TurnedBounds(Quaternion rotation, Vector3 scale) const {
    // Starting at the first point rather than the origin keeps a hull that lies off to one side
    // from reaching back to the origin.
    const Vector3 first = points.empty() ? Vector3::Zero : rotation * (points.front() * scale);
    Bounds bounds{first, first};
    for (const Vector3 point : points) {
        bounds.Encapsulate(rotation * (point * scale));
    }
    return bounds;
}

std::unique_ptr<btConvexShape> ConvexCollider::MakeShape(Vector3 scale) const {
    auto shape = std::make_unique<btConvexHullShape>();

    // A mesh repeats each corner for every face that meets there, and every test would pay for that.
    for (auto point = points.begin(); point != points.end(); ++point) {
        if (std::find(points.begin(), point, *point) == point) {
            // False puts off the shape's own bounds, which recalcLocalAabb then computes once for
            // all points.
            shape->addPoint(ToBullet(*point * scale), false);
        }
    }
    if (points.empty()) {
        // A single point at the origin, matching the empty case of TurnedBounds.
        shape->addPoint(btVector3(0, 0, 0), false);
    }
    shape->recalcLocalAabb();
    return shape;
}

} // namespace Engine
