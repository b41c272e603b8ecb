/*
 * Keeps a box as its lowest and highest corners and derives the rest. No corner of min may exceed
 * max on its axis.
 */
#pragma once

#include "Engine/Core/Vector3.h"

namespace Engine {

/// A box along the axes.
struct Bounds {
    Vector3 min;
    Vector3 max;

    static constexpr Bounds FromCenter(Vector3 center, Vector3 size) {
        return {center - size * 0.5f, center + size * 0.5f};
    }

    constexpr Vector3 Center() const { return (min + max) * 0.5f; }
    constexpr Vector3 Size() const { return max - min; }
    constexpr Vector3 Extents() const { return Size() * 0.5f; }
    // Clamps each axis by itself. A point inside or on a face comes back unchanged, which is what
    // Contains tests.
    constexpr Vector3 ClosestPoint(Vector3 point) const { return Vector3::Min(Vector3::Max(point, min), max); }
    constexpr bool Contains(Vector3 point) const { return ClosestPoint(point) == point; }

    constexpr void Encapsulate(Vector3 point) { Encapsulate(Bounds{point, point}); }
    // Only ever grows the box, so begin with one at the first point.
    constexpr void Encapsulate(const Bounds& other) {
        min = Vector3::Min(min, other.min);
        max = Vector3::Max(max, other.max);
    }
};

} // namespace Engine
