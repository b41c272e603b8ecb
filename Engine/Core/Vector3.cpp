/*
 * Holds the Vector3 operations that need angles, rotations or smoothing. Slerp and RotateTowards
 * get their turns from Quaternion, which is why its header is included here and not in Vector3.h.
 */
#include "Engine/Core/Vector3.h"

#include "Engine/Core/Quaternion.h"

namespace Engine {

Vector3 Vector3::Slerp(Vector3 from, Vector3 to, float t) {
    // Without two directions there is nothing to turn between, so the components are blended
    // instead.
    if (from.Normalized() == Zero || to.Normalized() == Zero) {
        return Lerp(from, to, t);
    }
    // Direction and length are handled apart: from length 2 along +z to length 4 along +x, t = 0.5
    // turns 45 degrees and gives length 3.
    const Vector3 direction = RotateTowards(from.Normalized(), to, Angle(from, to) * Math::Clamp01(t));
    return direction * Math::Lerp(from.Magnitude(), to.Magnitude(), t);
}

float Vector3::Angle(Vector3 from, Vector3 to) {
    if (from.SqrMagnitude() * to.SqrMagnitude() < 1e-30f) {
        return 0.0f;
    }
    // atan2 stays accurate near 0 and 180 degrees, where an arccosine of the dot product loses
    // precision.
    return std::atan2(Cross(from, to).Magnitude(), Dot(from, to)) * Math::Rad2Deg;
}

float Vector3::SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
    return Angle(from, to) * Math::Sign(Dot(axis, Cross(from, to)));
}

Vector3 Vector3::Project(Vector3 vector, Vector3 onto) {
    const Vector3 direction = onto.Normalized();
    // A too short onto normalizes to zero, so the projection is zero and ProjectOnPlane returns
    // its vector unchanged.
    return direction * Dot(vector, direction);
}

Vector3 Vector3::ClampMagnitude(Vector3 vector, float max) {
    return vector.SqrMagnitude() > max * max ? vector.Normalized() * max : vector;
}

Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDelta) {
    return Distance(current, target) <= maxDelta ? target : current + (target - current).Normalized() * maxDelta;
}

Vector3 Vector3::RotateTowards(Vector3 current, Vector3 target, float maxDegrees) {
    const Quaternion wholeTurn = Quaternion::FromToRotation(current, target);
    // Limiting the turn from Identity leaves a rotation that applies directly to current.
    return Quaternion::RotateTowards(Quaternion::Identity, wholeTurn, maxDegrees) * current;
}

Vector3 Vector3::SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float deltaTime) {
    return {Math::SmoothDamp(current.x, target.x, velocity.x, smoothTime, deltaTime),
            Math::SmoothDamp(current.y, target.y, velocity.y, smoothTime, deltaTime),
            Math::SmoothDamp(current.z, target.z, velocity.z, smoothTime, deltaTime)};
}

} // namespace Engine
