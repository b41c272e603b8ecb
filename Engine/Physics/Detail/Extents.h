#pragma once

#include "Engine/Core/Bounds.h"
#include "Engine/Core/Quaternion.h"

namespace Engine::Detail {

/// Bullet cannot work with a shape of no thickness, so every size is at least this.
inline constexpr float SmallestExtent = 0.001f;

inline Vector3 Abs(Vector3 vector) {
    return Vector3::Max(vector, -vector);
}

/// The box along the axes around a turned box with these half sizes, both centred on the origin.
inline Bounds TurnedBox(Quaternion rotation, Vector3 extents) {
    const Vector3 reach = Abs(rotation * (Vector3::Right * extents)) + Abs(rotation * (Vector3::Up * extents)) +
                          Abs(rotation * (Vector3::Forward * extents));
    return {-reach, reach};
}

inline Bounds Shifted(const Bounds& bounds, Vector3 offset) {
    return {bounds.min + offset, bounds.max + offset};
}

} // namespace Engine::Detail
