#pragma once

#include "Engine/Core/Bounds.h"
#include "Engine/Core/Quaternion.h"
#include "Engine/Scene/Component.h"

#include <memory>

class btConvexShape;

namespace Engine {

class Rigidbody;

namespace Detail {
class ColliderProxy;
}

/// A shape that bumps into others or, as a trigger, only notices them. It belongs to the nearest Rigidbody on or
/// above its object; without one it is static, though it may be moved or switched now and then. Two colliders meet
/// when their objects' layers do and at least one has a body; the contact hooks then run on each collider's object
/// and on its body's. Disabling or deactivating a collider ends its contacts without an exit.
/// The fields are read at the first step or query after it is enabled; call Reshape if you change one later.
class Collider : public Component {
public:
    Vector3 center; ///< In its object's space.
    bool isTrigger = false;
    float friction = 0.5f; ///< Multiplied by the other collider's.
    Ref<Collider> ignored; ///< One that it passes through. Unlike the other fields, it may be changed at any time.

    Collider();
    ~Collider() override;

    /// Empty for a static collider.
    Ref<Rigidbody> AttachedRigidbody() const;

    /// The box around it in the world, from its transform as that is now; also while it is disabled.
    Bounds WorldBounds() const;

    void Reshape();

private:
    friend class Detail::ColliderProxy;

    /// Both are centred on the origin, at this scale.
    virtual Bounds TurnedBounds(Quaternion rotation, Vector3 scale) const = 0;
    virtual std::unique_ptr<btConvexShape> MakeShape(Vector3 scale) const = 0;

    void OnEnable() final;
    void OnDisable() final;

    std::unique_ptr<Detail::ColliderProxy> _proxy;
};

} // namespace Engine
