#pragma once

#include "Engine/Core/Matrix4.h"

namespace Engine::Projection {

/// From the world into the space of an eye with this pose.
inline Matrix4 View(Vector3 position, Quaternion rotation) {
    return Matrix4::TRS(rotation.Inverse() * -position, rotation.Inverse(), Vector3::One);
}

/// This box of the eye's space fills clip space, the cube from -1 to 1.
inline Matrix4 Orthographic(const Bounds& box) {
    const Vector3 half = box.Extents();
    const Vector3 scale{1.0f / half.x, 1.0f / half.y, 1.0f / half.z};
    return Matrix4::TRS(-box.Center() * scale, Quaternion::Identity, scale);
}

/// The half extents are those of the view at distance 1.
inline Matrix4 Perspective(Vector2 halfExtents, float nearClip, float farClip) {
    const float depth = farClip - nearClip;
    return {{{{1.0f / halfExtents.x, 0, 0, 0},
              {0, 1.0f / halfExtents.y, 0, 0},
              {0, 0, (farClip + nearClip) / depth, 1},
              {0, 0, -2.0f * farClip * nearClip / depth, 0}}}};
}

} // namespace Engine::Projection
