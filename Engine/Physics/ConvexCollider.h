#pragma once

#include "Engine/Physics/Collider.h"

#include <vector>

namespace Engine {

/// The smallest convex shape around some points. Build a concave one, such as an island, from several.
class ConvexCollider final : public Collider {
public:
    std::vector<Vector3> points; ///< In its object's space, from `center`. A few dozen at most; repeats do no harm.

private:
    Bounds TurnedBounds(Quaternion rotation, Vector3 scale) const override;
    std::unique_ptr<btConvexShape> MakeShape(Vector3 scale) const override;
};

} // namespace Engine
