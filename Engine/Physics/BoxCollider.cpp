/*
 * Derives a box's bounds and its Bullet shape from the same scaled half size.
 */
#include "Engine/Physics/BoxCollider.h"

#include "Engine/Physics/Detail/Extents.h"
#include "Engine/Physics/Detail/Pose.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>

namespace Engine {

using namespace Detail;

Bounds BoxCollider::TurnedBounds(Quaternion rotation, Vector3 scale) const {
    return TurnedBox(rotation, size * scale * 0.5f);
}

std::unique_ptr<btConvexShape> BoxCollider::MakeShape(Vector3 scale) const {
    // Abs undoes a mirroring scale, and the floor keeps a flat box from having no thickness.
    const Vector3 extents = Vector3::Max(Abs(size * scale * 0.5f), Vector3::One * SmallestExtent);
    return std::make_unique<btBoxShape>(ToBullet(extents));
}

} // namespace Engine
