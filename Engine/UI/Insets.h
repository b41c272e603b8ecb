#pragma once

#include "Engine/Core/Rect.h"

namespace Engine {

/// Room left free along the four sides of a rectangle. Negative values reach outside it.
struct Insets {
    float left = 0.0f;
    float top = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;

    constexpr Insets() = default;
    constexpr Insets(float all) : Insets(all, all) {}
    constexpr Insets(float horizontal, float vertical) : Insets(horizontal, vertical, horizontal, vertical) {}
    constexpr Insets(float left, float top, float right, float bottom)
        : left(left), top(top), right(right), bottom(bottom) {}

    constexpr Vector2 Total() const { return {left + right, top + bottom}; }
    constexpr Rect Shrink(Rect rect) const {
        return Rect::FromMinMax(rect.Min() + Vector2{left, bottom}, rect.Max() - Vector2{right, top});
    }
};

} // namespace Engine
