#pragma once

#include "Engine/Core/Vector3.h"

namespace Engine {

/// A rotation. Angles are degrees; a positive turn about Up takes +z towards +x.
struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    static const Quaternion Identity;

    /// Turns about z, then x, then y.
    static Quaternion Euler(Vector3 angles);
    static Quaternion Euler(float x, float y, float z) { return Euler({x, y, z}); }
    static Quaternion AngleAxis(float angle, Vector3 axis);

    /// Takes +z to forward, with +y as near to up as it can be. Identity for a zero forward.
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::Up);

    /// The shortest turn from one direction to another; opposite level directions turn about Up.
    static Quaternion FromToRotation(Vector3 from, Vector3 to);

    /// Applies other first, then this.
    constexpr Quaternion operator*(Quaternion other) const {
        return {w * other.x + x * other.w + y * other.z - z * other.y,
                w * other.y + y * other.w + z * other.x - x * other.z,
                w * other.z + z * other.w + x * other.y - y * other.x,
                w * other.w - x * other.x - y * other.y - z * other.z};
    }

    constexpr Vector3 operator*(Vector3 vector) const {
        const Vector3 axis{x, y, z};
        const Vector3 twice = Vector3::Cross(axis, vector) * 2.0f;
        return vector + twice * w + Vector3::Cross(axis, twice);
    }

    constexpr bool operator==(const Quaternion&) const = default;

    constexpr Quaternion Inverse() const { return {-x, -y, -z, w}; }
    Quaternion Normalized() const;

    /// Each angle in 0..360.
    Vector3 EulerAngles() const;

    static constexpr float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    static float Angle(Quaternion a, Quaternion b);

    /// All of these take the shorter way round.
    static Quaternion Lerp(Quaternion from, Quaternion to, float t);
    static Quaternion SlerpUnclamped(Quaternion from, Quaternion to, float t);
    static Quaternion Slerp(Quaternion from, Quaternion to, float t) {
        return SlerpUnclamped(from, to, Math::Clamp01(t));
    }
    static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees);
};

inline constexpr Quaternion Quaternion::Identity{};

} // namespace Engine
