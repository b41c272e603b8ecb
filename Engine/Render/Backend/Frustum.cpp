/*
 * Takes the six clip planes out of a view-projection matrix and tests boxes against them one at a
 * time.
 */
#include "Engine/Render/Backend/Frustum.h"

namespace Engine {

Frustum::Frustum(const Matrix4& viewProjection) {
    const auto& [a, b, c, d] = viewProjection.columns;
    auto plane = _planes.begin();
    for (const auto axis : {&Vector4::x, &Vector4::y, &Vector4::z}) {
        // Clip space holds -w <= x <= w, so w + x and w - x are both positive inside.
        for (const float side : {-1.0f, 1.0f}) {
            *plane++ = {a.w + side * a.*axis, b.w + side * b.*axis, c.w + side * c.*axis, d.w + side * d.*axis};
        }
    }
}

bool Frustum::Touches(const Bounds& bounds) const {
    return std::ranges::all_of(_planes, [&](Vector4 plane) {
        // The corner furthest along the plane's normal; if even that is outside, so is the box.
        const Vector3 innermost{plane.x > 0.0f ? bounds.max.x : bounds.min.x,
                                plane.y > 0.0f ? bounds.max.y : bounds.min.y,
                                plane.z > 0.0f ? bounds.max.z : bounds.min.z};
        return Vector3::Dot(innermost, {plane.x, plane.y, plane.z}) + plane.w >= 0.0f;
    });
}

} // namespace Engine
