/*
 * Describes a rectangle by corner and size, and derives its corners, overlap tests and
 * intersections from those four numbers. Nothing rejects a negative size, and Intersection relies
 * on that to report a miss.
 */
#pragma once

#include "Engine/Core/Vector2.h"

#include <algorithm>

namespace Engine {

/// An upright rectangle, given by its bottom-left corner and its size.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    static constexpr Rect FromMinMax(Vector2 min, Vector2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    constexpr Vector2 Min() const { return {x, y}; }
    constexpr Vector2 Max() const { return {x + width, y + height}; }
    constexpr Vector2 Size() const { return {width, height}; }
    constexpr Vector2 Center() const { return Min() + Size() * 0.5f; }
    constexpr bool IsEmpty() const { return width <= 0.0f || height <= 0.0f; }

    constexpr bool Contains(Vector2 point) const {
        // The left and bottom edges belong to the rectangle, the right and top ones do not, so
        // adjoining rectangles do not normally share a point.
        return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
    }

    /// Empty when the two do not overlap.
    constexpr Rect Intersection(Rect other) const {
        // A gap gives a negative size: x 0..2 against x 3..4 yields x 3 and width -1, which
        // IsEmpty catches.
        return FromMinMax({std::max(x, other.x), std::max(y, other.y)},
                          {std::min(Max().x, other.Max().x), std::min(Max().y, other.Max().y)});
    }

    // Rectangles that only touch have an intersection of zero width or height, so they do not
    // overlap.
    constexpr bool Overlaps(Rect other) const { return !Intersection(other).IsEmpty(); }
    constexpr bool operator==(const Rect&) const = default;
};

} // namespace Engine
