/*
 * Builds, blends and measures rotations. The interpolating functions all end in Blend, which takes
 * the shorter way round and restores unit length, and LookRotation goes through FromAxes or
 * FromToRotation. Degrees are used at the interface and radians, mostly halved, inside.
 */
#include "Engine/Core/Quaternion.h"

namespace Engine {
namespace {

Quaternion Blend(Quaternion a, float weightA, Quaternion b, float weightB) {
    // A quaternion and its negative are the same rotation, so b is flipped when it lies on the far
    // side; the blend then takes the short way.
    weightB *= Math::Sign(Quaternion::Dot(a, b));
    return Quaternion{a.x * weightA + b.x * weightB, a.y * weightA + b.y * weightB, a.z * weightA + b.z * weightB,
                      a.w * weightA + b.w * weightB}
        .Normalized();
}

/// Starts from the largest component, which keeps the others precise.
Quaternion FromAxes(Vector3 right, Vector3 up, Vector3 forward) {
    // For unit axes, 1 + trace is four times w squared. Each branch yields the quaternion times
    // four of its largest component, and Normalized removes that factor: the identity gives (0, 0,
    // 0, 4) and then (0, 0, 0, 1).
    const float trace = right.x + up.y + forward.z;
    if (trace > 0.0f) {
        return Quaternion{up.z - forward.y, forward.x - right.z, right.y - up.x, 1.0f + trace}.Normalized();
    }
    if (right.x >= up.y && right.x >= forward.z) {
        return Quaternion{1.0f + 2.0f * right.x - trace, right.y + up.x, right.z + forward.x, up.z - forward.y}
            .Normalized();
    }
    if (up.y >= forward.z) {
        return Quaternion{right.y + up.x, 1.0f + 2.0f * up.y - trace, up.z + forward.y, forward.x - right.z}
            .Normalized();
    }
    return Quaternion{right.z + forward.x, up.z + forward.y, 1.0f + 2.0f * forward.z - trace, right.y - up.x}
        .Normalized();
}

/// Rounding noise just below zero reads as 0, not as 360.
float ToPositiveDegrees(float radians) {
    const float degrees = radians * Math::Rad2Deg;
    return degrees < -1e-4f ? degrees + 360.0f : std::max(degrees, 0.0f);
}

} // namespace

Quaternion Quaternion::Euler(Vector3 angles) {
    const Vector3 half = angles * (0.5f * Math::Deg2Rad);
    const Quaternion pitch{std::sin(half.x), 0.0f, 0.0f, std::cos(half.x)};
    const Quaternion yaw{0.0f, std::sin(half.y), 0.0f, std::cos(half.y)};
    const Quaternion roll{0.0f, 0.0f, std::sin(half.z), std::cos(half.z)};
    // EulerAngles takes the angles apart on the assumption of this order, so the two must change
    // together.
    return yaw * pitch * roll;
}

Quaternion Quaternion::AngleAxis(float angle, Vector3 axis) {
    const float half = 0.5f * angle * Math::Deg2Rad;
    const Vector3 unitAxis = axis.Normalized();
    const Vector3 scaled = unitAxis * std::sin(half);
    // An axis without direction would leave only the cosine, which is no unit quaternion.
    return unitAxis == Vector3::Zero ? Identity : Quaternion{scaled.x, scaled.y, scaled.z, std::cos(half)};
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    forward = forward.Normalized();
    const Vector3 right = Vector3::Cross(up, forward).Normalized();
    // Zero when up and forward are parallel, which leaves the roll undefined.
    if (right == Vector3::Zero) {
        return FromToRotation(Vector3::Forward, forward);
    }
    // Up is computed anew because the one given need not be perpendicular to forward.
    return FromAxes(right, Vector3::Cross(forward, right), forward);
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
    from = from.Normalized();
    to = to.Normalized();
    Vector3 axis = Vector3::Cross(from, to).Normalized();
    if (axis == Vector3::Zero) {
        // Parallel directions have no cross product. Opposite ones need a half turn about some
        // perpendicular axis, taken from Up unless from is itself nearly vertical; for equal ones
        // the angle is 0.
        axis = Vector3::ProjectOnPlane(std::abs(from.y) < 0.99f ? Vector3::Up : Vector3::Right, from);
    }
    return AngleAxis(Vector3::Angle(from, to), axis);
}

Quaternion Quaternion::Normalized() const {
    const float length = std::sqrt(Dot(*this, *this));
    return length > Math::MinLength ? Quaternion{x / length, y / length, z / length, w / length} : Identity;
}

Vector3 Quaternion::EulerAngles() const {
    const Vector3 right = *this * Vector3::Right;
    const Vector3 up = *this * Vector3::Up;
    const Vector3 forward = *this * Vector3::Forward;
    // This is the cosine of the pitch and never negative, so pitch stays within 90 degrees of
    // level; -30 is returned as 330.
    const float level = forward.Horizontal().Magnitude();
    const float pitch = ToPositiveDegrees(std::atan2(-forward.y, level));

    // Looking straight up or down, yaw and roll turn about the same axis: call all of it yaw.
    if (level < 1e-4f) {
        return {pitch, ToPositiveDegrees(std::atan2(-right.z, right.x)), 0.0f};
    }
    return {pitch, ToPositiveDegrees(std::atan2(forward.x, forward.z)), ToPositiveDegrees(std::atan2(right.y, up.y))};
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    const Quaternion turn = a.Inverse() * b;
    // The absolute value picks the shorter turn, so the result lies in 0..180.
    return 2.0f * std::atan2(Vector3{turn.x, turn.y, turn.z}.Magnitude(), std::abs(turn.w)) * Math::Rad2Deg;
}

Quaternion Quaternion::Lerp(Quaternion from, Quaternion to, float t) {
    t = Math::Clamp01(t);
    return Blend(from, 1.0f - t, to, t);
}

Quaternion Quaternion::SlerpUnclamped(Quaternion from, Quaternion to, float t) {
    // Half the turn is the angle between the two quaternions themselves, which the sine weights
    // need.
    const float arc = 0.5f * Angle(from, to) * Math::Deg2Rad;
    // The sine is close to zero here, and plain weights give practically the same result without
    // dividing by it.
    if (arc < 1e-3f) {
        return Blend(from, 1.0f - t, to, t);
    }
    const float sine = std::sin(arc);
    // For rotations 90 degrees apart and t = 0.5, both weights are sin 22.5° / sin 45°, about
    // 0.541.
    return Blend(from, std::sin((1.0f - t) * arc) / sine, to, std::sin(t * arc) / sine);
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegrees) {
    const float angle = Angle(from, to);
    // With the limit raised to at least 0, equal rotations return here and the division never sees
    // a zero angle. With 90 degrees to go and a limit of 30, t is 1/3.
    return angle <= std::max(maxDegrees, 0.0f) ? to : SlerpUnclamped(from, to, maxDegrees / angle);
}

} // namespace Engine
