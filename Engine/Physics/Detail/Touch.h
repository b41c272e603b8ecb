#pragma once

#include "Engine/Physics/Collider.h"

class btPersistentManifold;

namespace Engine::Detail {

class ColliderProxy;

/// Two colliders that touch in one step.
struct Touch {
    /// The normal points from the second collider to the first.
    Touch(ColliderProxy& first, ColliderProxy& second, Vector3 point, Vector3 normal);

    /// The same for a pair in either order, for as long as both stay enabled.
    static uint64_t KeyOf(const ColliderProxy& first, const ColliderProxy& second);

    /// Runs the hook on both sides, unless one has been disabled since they touched.
    void Report(Hook collisionHook, Hook triggerHook) const;

    uint64_t key;
    Ref<Collider> first;
    Ref<Collider> second;
    Vector3 point;
    Vector3 normal;
    bool isTrigger;

    /// What the solver must keep apart; null for triggers and between things that cannot be pushed.
    btPersistentManifold* contact = nullptr;
};

} // namespace Engine::Detail
