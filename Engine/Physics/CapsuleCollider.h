#pragma once

#include "Engine/Physics/Collider.h"

namespace Engine {

/// A cylinder with round ends, such as a hull.
class CapsuleCollider final : public Collider {
public:
    enum class Direction { X, Y, Z };

    float radius = 0.5f;
    float height = 2.0f; ///< From tip to tip.
    Direction direction = Direction::Y;

private:
    Bounds TurnedBounds(Quaternion rotation, Vector3 scale) const override;
    std::unique_ptr<btConvexShape> MakeShape(Vector3 scale) const override;
};

} // namespace Engine
