#pragma once

#include "Engine/Scene/LayerMask.h"

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>
#include <BulletCollision/CollisionDispatch/btDefaultCollisionConfiguration.h>

#include <array>
#include <vector>

namespace Engine::Detail {

class ColliderProxy;

/// All enabled colliders, the layer matrix, and Bullet's tree of which colliders are near each other.
class CollisionSpace final : private btOverlapFilterCallback {
public:
    CollisionSpace();

    btCollisionWorld& Bullet() { return _world; }

    void Add(ColliderProxy& collider) { _colliders.push_back(&collider); }
    void Remove(ColliderProxy& collider) { std::erase(_colliders, &collider); }
    const std::vector<ColliderProxy*>& All() const { return _colliders; }
    uint32_t NextSerial() { return ++_lastSerial; }

    LayerMask MaskOf(Layer layer) const { return _matrix.at(static_cast<size_t>(layer)); }
    void SetMask(Layer layer, LayerMask others);

    /// Changes when colliders must look again for their body and their row of the matrix.
    uint32_t RulesVersion() const { return _rulesVersion; }
    void NoteNewBody() { ++_rulesVersion; }

private:
    bool needBroadphaseCollision(btBroadphaseProxy* first, btBroadphaseProxy* second) const override;

    btDefaultCollisionConfiguration _configuration;
    btCollisionDispatcher _dispatcher{&_configuration};
    btDbvtBroadphase _broadphase;
    btCollisionWorld _world{&_dispatcher, &_broadphase, &_configuration};

    std::vector<ColliderProxy*> _colliders;
    std::array<LayerMask, 32> _matrix;
    uint32_t _lastSerial = 0;
    uint32_t _rulesVersion = 0;
};

} // namespace Engine::Detail
