#include "Engine/Physics/Detail/CollisionSpace.h"

#include "Engine/Physics/Detail/ColliderProxy.h"

#include <algorithm>

namespace Engine::Detail {
namespace {

/// Bullet's own pools only cost start-up time: what does not fit comes from BulletMemory, which recycles as well.
btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 64;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 64;
    return info;
}

} // namespace

CollisionSpace::CollisionSpace() : _configuration(SmallPools()) {
    _matrix.fill(LayerMask::All());
    _broadphase.getOverlappingPairCache()->setOverlapFilterCallback(this);
}

void CollisionSpace::SetMask(Layer layer, LayerMask others) {
    const LayerMask own{layer};
    for (size_t index = 0; index < _matrix.size(); ++index) {
        LayerMask& row = _matrix[index];
        row = others.Contains(static_cast<Layer>(index)) ? row | own : row & ~own;
    }
    _matrix.at(static_cast<size_t>(layer)) = others;
    ++_rulesVersion;
    NoteAllChanged();
}

void CollisionSpace::NoteNewBody() {
    ++_rulesVersion;
    NoteAllChanged();
}

void CollisionSpace::Add(ColliderProxy& collider) {
    collider._order = ++_lastOrder;
    _colliders.push_back(&collider);
    // The changing ones are seldom more than those on bodies, but all of them change when the rules do.
    _changing.reserve(_colliders.capacity());
    NoteChange(collider);
}

void CollisionSpace::Remove(ColliderProxy& collider) {
    std::erase(_colliders, &collider);
    if (std::exchange(collider._isChanging, false)) {
        std::erase(_changing, &collider);
    }
}

void CollisionSpace::NoteChange(ColliderProxy& collider) {
    collider._isStale = true;
    if (std::exchange(collider._isChanging, true)) {
        return;
    }
    // Usually the newest, or one of the few static ones that move.
    const auto place = std::ranges::upper_bound(_changing, collider._order, {}, &ColliderProxy::_order);
    _changing.insert(place, &collider);
}

void CollisionSpace::NoteAllChanged() {
    _changing = _colliders;
    for (ColliderProxy* collider : _colliders) {
        collider->_isStale = collider->_isChanging = true;
    }
}

void CollisionSpace::ForgetSettled() {
    std::erase_if(_changing, [](ColliderProxy* collider) {
        const bool isSettled = !collider->_isStale && collider->IsStatic();
        collider->_isChanging = !isSettled;
        return isSettled;
    });
}

bool CollisionSpace::needBroadphaseCollision(btBroadphaseProxy* first, btBroadphaseProxy* second) const {
    // Two static colliders count as parts of the same body.
    return (first->m_collisionFilterGroup & second->m_collisionFilterMask) != 0 &&
           ColliderProxy::Of(*first).GetBody() != ColliderProxy::Of(*second).GetBody();
}

} // namespace Engine::Detail
