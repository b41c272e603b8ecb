#pragma once

#include "Engine/Core/Matrix4.h"

namespace Engine {

/// The six planes around what a view shows.
class Frustum {
public:
    explicit Frustum(const Matrix4& viewProjection = {});

    /// May answer true for a box just outside a corner.
    bool Touches(const Bounds& bounds) const;

private:
    std::array<Vector4, 6> _planes; ///< Positive inside.
};

} // namespace Engine
