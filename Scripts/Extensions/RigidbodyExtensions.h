/*
 * Clears a body's motion, by itself or before making it kinematic.
 */
#pragma once

#include "Engine/Physics/Rigidbody.h"

namespace RigidbodyExtensions {

inline void ResetVelocity(Engine::Rigidbody& body) {
    body.SetLinearVelocity(Engine::Vector3::Zero);
    body.SetAngularVelocity(Engine::Vector3::Zero);
}

/// Stops it and makes it kinematic.
inline void Freeze(Engine::Rigidbody& body) {
    // Velocity is cleared before the switch, and only on a non-kinematic body.
    if (!body.IsKinematic()) {
        ResetVelocity(body);
    }
    body.SetKinematic(true);
}

} // namespace RigidbodyExtensions
