/*
 * Builds transform matrices from position, rotation and scale, and carries axis-aligned boxes
 * through them.
 */
#include "Engine/Core/Matrix4.h"

namespace Engine {

// The rotation must have unit length, or its axes come out skewed or scaled.
Matrix4 Matrix4::TRS(Vector3 position, Quaternion rotation, Vector3 scale) {
    const auto [x, y, z, w] = rotation;
    const Vector3 right = Vector3{1 - 2 * (y * y + z * z), 2 * (x * y + w * z), 2 * (x * z - w * y)} * scale.x;
    const Vector3 up = Vector3{2 * (x * y - w * z), 1 - 2 * (x * x + z * z), 2 * (y * z + w * x)} * scale.y;
    const Vector3 forward = Vector3{2 * (x * z + w * y), 2 * (y * z - w * x), 1 - 2 * (x * x + y * y)} * scale.z;
    return {{{{right.x, right.y, right.z, 0},
              {up.x, up.y, up.z, 0},
              {forward.x, forward.y, forward.z, 0},
              {position.x, position.y, position.z, 1}}}};
}

Bounds Matrix4::MultiplyBounds(const Bounds& bounds) const {
    const auto reach = [](Vector4 axis) { return Vector3{std::abs(axis.x), std::abs(axis.y), std::abs(axis.z)}; };
    const Vector3 size = bounds.Size();
    // Absolute values make every axis add to the extent whatever its direction. A box of size (2,
    // 1, 1) turned 90 degrees about z gets size (1, 2, 1).
    return Bounds::FromCenter(MultiplyPoint(bounds.Center()),
                              reach(columns[0]) * size.x + reach(columns[1]) * size.y + reach(columns[2]) * size.z);
}

} // namespace Engine
