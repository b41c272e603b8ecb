#pragma once

#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Rigidbody.h"

namespace Engine {

/// A contact between two solid colliders, as one side sees it. Valid only inside the hook that receives it.
struct Collision {
    Collider& collider;       ///< The other side's.
    Ref<Rigidbody> rigidbody; ///< The other side's; empty when that is static.
    Collider& ownCollider;
    Vector3 point;  ///< In the world. At an exit, this and the normal are those of the last touch.
    Vector3 normal; ///< Of length 1, from the other collider towards the receiver.

    /// The object that carries the other collider.
    GameObject& GetGameObject() const { return collider.GetGameObject(); }
};

} // namespace Engine
