/*
 * Provides two-dimensional arithmetic in floats, and a small integer counterpart for cells and
 * pixel sizes. The operators work component by component and the compound ones reuse the plain
 * ones. Lengths, angles and movement build on SqrMagnitude, Normalized and Dot, so a change to one
 * of those reaches most of the other helpers.
 */
#pragma once

#include "Engine/Core/Math.h"

namespace Engine {

/// A point or direction on the screen, on the canvas or on the sea's plane.
struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    // Only declared here, because the type is incomplete inside its own braces; the constexpr
    // definitions follow the struct.
    static const Vector2 Zero, One, Right, Left, Up, Down;

    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator+(Vector2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vector2 operator-(Vector2 other) const { return {x - other.x, y - other.y}; }
    // Scales each axis separately; Dot gives the scalar product.
    constexpr Vector2 operator*(Vector2 other) const { return {x * other.x, y * other.y}; }
    constexpr Vector2 operator*(float factor) const { return {x * factor, y * factor}; }
    // Has no check for zero: dividing by 0 gives infinities or NaN, so callers such as Normalized
    // test the length first.
    constexpr Vector2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    friend constexpr Vector2 operator*(float factor, Vector2 vector) { return vector * factor; }
    constexpr Vector2& operator+=(Vector2 other) { return *this = *this + other; }
    constexpr Vector2& operator-=(Vector2 other) { return *this = *this - other; }
    constexpr Vector2& operator*=(float factor) { return *this = *this * factor; }
    constexpr Vector2& operator/=(float divisor) { return *this = *this / divisor; }
    // Compares exactly, without a tolerance, so results of rounded arithmetic may differ from the
    // value expected.
    constexpr bool operator==(const Vector2&) const = default;

    constexpr float SqrMagnitude() const { return x * x + y * y; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }

    /// Zero for a vector too short to have a direction.
    Vector2 Normalized() const {
        const float length = Magnitude();
        // The threshold keeps a tiny length from blowing up into a meaningless direction.
        return length > Math::MinLength ? *this / length : Vector2{};
    }

    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).Magnitude(); }
    // t may lie outside 0..1 and then extrapolates: from 0 to 10 with t = 1.5 gives 15.
    static constexpr Vector2 LerpUnclamped(Vector2 from, Vector2 to, float t) { return from + (to - from) * t; }
    static constexpr Vector2 Lerp(Vector2 from, Vector2 to, float t) {
        return LerpUnclamped(from, to, Math::Clamp01(t));
    }

    static Vector2 ClampMagnitude(Vector2 vector, float max) {
        // Comparing squares saves a root for vectors already short enough. With max 2, (3, 4) has
        // 25 > 4 and becomes (1.2, 1.6).
        return vector.SqrMagnitude() > max * max ? vector.Normalized() * max : vector;
    }

    static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDelta) {
        // Returning target itself when it is within reach prevents overshooting and ends the
        // approach on the exact value. With a step of 3, x = 0 heading for 10 goes to 3, while x =
        // 9 lands on 10.
        return Distance(current, target) <= maxDelta ? target : current + (target - current).Normalized() * maxDelta;
    }

    /// Degrees, positive anticlockwise; 0 when either vector is zero.
    static float SignedAngle(Vector2 from, Vector2 to) {
        const bool hasDirection = from.SqrMagnitude() * to.SqrMagnitude() > 0.0f;
        // Both arguments carry the product of the two lengths, which cancels, so neither vector
        // needs to be normalized. Right to Up is atan2(1, 0), or 90; Up to Right is -90.
        return hasDirection ? std::atan2(from.x * to.y - from.y * to.x, Dot(from, to)) * Math::Rad2Deg : 0.0f;
    }

    static float Angle(Vector2 from, Vector2 to) { return std::abs(SignedAngle(from, to)); }
};

inline constexpr Vector2 Vector2::Zero{0, 0};
inline constexpr Vector2 Vector2::One{1, 1};
inline constexpr Vector2 Vector2::Right{1, 0};
inline constexpr Vector2 Vector2::Left{-1, 0};
inline constexpr Vector2 Vector2::Up{0, 1};
inline constexpr Vector2 Vector2::Down{0, -1};

/// A cell of a grid, or a size in pixels.
struct Vector2Int {
    int x = 0;
    int y = 0;

    constexpr Vector2Int operator+(Vector2Int other) const { return {x + other.x, y + other.y}; }
    // Components are signed, so a difference may be negative: {0, 0} - {1, 2} is {-1, -2}.
    constexpr Vector2Int operator-(Vector2Int other) const { return {x - other.x, y - other.y}; }
    constexpr bool operator==(const Vector2Int&) const = default;
};

} // namespace Engine
