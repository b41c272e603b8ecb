#pragma once

#include "Engine/Core/Quaternion.h"

#include <LinearMath/btTransform.h>

namespace Engine::Detail {

/// A place and a rotation, without scale.
struct Pose {
    Vector3 position;
    Quaternion rotation;

    /// The other, given in this pose's space, as seen from outside.
    Pose operator*(const Pose& other) const {
        return {position + rotation * other.position, rotation * other.rotation};
    }
    Pose Inverse() const { return {rotation.Inverse() * -position, rotation.Inverse()}; }
    bool operator==(const Pose&) const = default;
};

// The formulas are the same in either handedness, so nothing is mirrored on the way.
inline btVector3 ToBullet(Vector3 vector) {
    return {vector.x, vector.y, vector.z};
}

inline btTransform ToBullet(const Pose& pose) {
    const auto [x, y, z, w] = pose.rotation;
    return btTransform(btQuaternion(x, y, z, w), ToBullet(pose.position));
}

inline Vector3 FromBullet(const btVector3& vector) {
    return {vector.x(), vector.y(), vector.z()};
}

inline Pose FromBullet(const btTransform& transform) {
    const btQuaternion rotation = transform.getRotation();
    return {FromBullet(transform.getOrigin()), {rotation.x(), rotation.y(), rotation.z(), rotation.w()}};
}

} // namespace Engine::Detail
