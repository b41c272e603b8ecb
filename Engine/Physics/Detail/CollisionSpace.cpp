#include "Engine/Physics/Detail/CollisionSpace.h"

#include "Engine/Physics/Detail/ColliderProxy.h"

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
}

bool CollisionSpace::needBroadphaseCollision(btBroadphaseProxy* first, btBroadphaseProxy* second) const {
    // Two static colliders count as parts of the same body.
    return (first->m_collisionFilterGroup & second->m_collisionFilterMask) != 0 &&
           ColliderProxy::Of(*first).GetBody() != ColliderProxy::Of(*second).GetBody();
}

} // namespace Engine::Detail
