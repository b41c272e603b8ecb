#pragma once

#include "Engine/Physics/Collider.h"

namespace Engine {

/// A ball. It stays round under any scale, and follows the largest axis.
class SphereCollider final : public Collider {
public:
    float radius = 0.5f;

private:
    Bounds TurnedBounds(Quaternion rotation, Vector3 scale) const override;
    std::unique_ptr<btConvexShape> MakeShape(Vector3 scale) const override;
};

} // namespace Engine
