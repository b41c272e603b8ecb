#pragma once

#include "Engine/Physics/Collider.h"

namespace Engine {

/// A box along its object's axes.
class BoxCollider final : public Collider {
public:
    Vector3 size = Vector3::One;

private:
    Bounds TurnedBounds(Quaternion rotation, Vector3 scale) const override;
    std::unique_ptr<btConvexShape> MakeShape(Vector3 scale) const override;
};

} // namespace Engine
