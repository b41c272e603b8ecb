#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Core/Vector2.h"

#include <algorithm>

namespace Engine {

/// A point or direction in the world: x right, y up, z forward (left-handed).
struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    static const Vector3 Zero, One, Right, Left, Up, Down, Forward, Back;

    static constexpr Vector3 FromXY(Vector2 point, float z = 0.0f) { return {point.x, point.y, z}; }
    static constexpr Vector3 FromXZ(Vector2 point, float y = 0.0f) { return {point.x, y, point.y}; }

    /// The level unit vector with this heading in degrees.
    static Vector3 FromYaw(float yaw) { return {std::sin(yaw * Math::Deg2Rad), 0.0f, std::cos(yaw * Math::Deg2Rad)}; }

    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator+(Vector3 other) const { return {x + other.x, y + other.y, z + other.z}; }
    constexpr Vector3 operator-(Vector3 other) const { return {x - other.x, y - other.y, z - other.z}; }
    constexpr Vector3 operator*(Vector3 other) const { return {x * other.x, y * other.y, z * other.z}; }
    constexpr Vector3 operator*(float factor) const { return {x * factor, y * factor, z * factor}; }
    constexpr Vector3 operator/(float divisor) const { return {x / divisor, y / divisor, z / divisor}; }
    friend constexpr Vector3 operator*(float factor, Vector3 vector) { return vector * factor; }
    constexpr Vector3& operator+=(Vector3 other) { return *this = *this + other; }
    constexpr Vector3& operator-=(Vector3 other) { return *this = *this - other; }
    constexpr Vector3& operator*=(float factor) { return *this = *this * factor; }
    constexpr Vector3& operator/=(float divisor) { return *this = *this / divisor; }
    constexpr bool operator==(const Vector3&) const = default;

    constexpr Vector2 XY() const { return {x, y}; }
    constexpr Vector2 XZ() const { return {x, z}; }
    constexpr Vector3 WithY(float height) const { return {x, height, z}; }

    /// The same vector without its height.
    constexpr Vector3 Horizontal() const { return WithY(0.0f); }

    /// The heading in degrees, -180..180: 0 along +z, 90 along +x.
    float Yaw() const { return std::atan2(x, z) * Math::Rad2Deg; }

    constexpr float SqrMagnitude() const { return x * x + y * y + z * z; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    bool IsFinite() const { return std::isfinite(x) && std::isfinite(y) && std::isfinite(z); }

    /// Zero for a vector too short to have a direction.
    Vector3 Normalized() const {
        const float length = Magnitude();
        return length > Math::MinLength ? *this / length : Vector3{};
    }

    static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }

    static float Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }
    static constexpr Vector3 Min(Vector3 a, Vector3 b) {
        return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)};
    }
    static constexpr Vector3 Max(Vector3 a, Vector3 b) {
        return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)};
    }
    static constexpr Vector3 LerpUnclamped(Vector3 from, Vector3 to, float t) { return from + (to - from) * t; }
    static constexpr Vector3 Lerp(Vector3 from, Vector3 to, float t) {
        return LerpUnclamped(from, to, Math::Clamp01(t));
    }

    /// Turns the direction and blends the length; t is clamped.
    static Vector3 Slerp(Vector3 from, Vector3 to, float t);

    /// Degrees in 0..180; 0 when either vector is zero.
    static float Angle(Vector3 from, Vector3 to);

    /// Degrees in -180..180. About Up, a turn to the right is positive.
    static float SignedAngle(Vector3 from, Vector3 to, Vector3 axis);

    static Vector3 Project(Vector3 vector, Vector3 onto);
    static Vector3 ProjectOnPlane(Vector3 vector, Vector3 normal) { return vector - Project(vector, normal); }
    static Vector3 Reflect(Vector3 vector, Vector3 unitNormal) {
        return vector - unitNormal * (2.0f * Dot(vector, unitNormal));
    }
    static Vector3 ClampMagnitude(Vector3 vector, float max);
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDelta);

    /// Turns towards the target's direction by at most maxDegrees, keeping the length.
    static Vector3 RotateTowards(Vector3 current, Vector3 target, float maxDegrees);

    static Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float deltaTime);
};

inline constexpr Vector3 Vector3::Zero{0, 0, 0};
inline constexpr Vector3 Vector3::One{1, 1, 1};
inline constexpr Vector3 Vector3::Right{1, 0, 0};
inline constexpr Vector3 Vector3::Left{-1, 0, 0};
inline constexpr Vector3 Vector3::Up{0, 1, 0};
inline constexpr Vector3 Vector3::Down{0, -1, 0};
inline constexpr Vector3 Vector3::Forward{0, 0, 1};
inline constexpr Vector3 Vector3::Back{0, 0, -1};

/// Four numbers, as shaders take them.
struct Vector4 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    constexpr bool operator==(const Vector4&) const = default;
};

} // namespace Engine
