/*
 * Passes enabling, disabling and reshaping on to a proxy, and places the bounds that each kind of
 * shape computes.
 */
#include "Engine/Physics/Collider.h"

#include "Engine/Physics/Detail/ColliderProxy.h"
#include "Engine/Physics/Detail/Extents.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Scene/Transform.h"

namespace Engine {

Collider::Collider() : _proxy(std::make_unique<Detail::ColliderProxy>(*this)) {}

// Defined here because destroying the proxy needs its complete type.
Collider::~Collider() = default;

Ref<Rigidbody> Collider::AttachedRigidbody() const {
    return GetComponentInParent<Rigidbody>();
}

Bounds Collider::WorldBounds() const {
    const Transform& transform = GetTransform();
    // TurnedBounds leaves `center` out, so the box is moved to where that point lies.
    return Detail::Shifted(TurnedBounds(transform.Rotation(), transform.WorldScale()),
                           transform.TransformPoint(center));
}

void Collider::Reshape() {
    _proxy->Reshape();
}

void Collider::OnEnable() {
    _proxy->Enter();
}

void Collider::OnDisable() {
    _proxy->Leave();
}

} // namespace Engine
