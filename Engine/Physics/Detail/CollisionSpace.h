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

    void Add(ColliderProxy& collider);
    void Remove(ColliderProxy& collider);
    uint32_t NextSerial() { return ++_lastSerial; }

    /// Those that may not be as Bullet has them: all on a body, and the static ones changed since they were last
    /// brought up to date. In the order in which they were added, since that is the order in which they are rebuilt,
    /// and so the order of Bullet's objects, on which the contacts' order depends.
    const std::vector<ColliderProxy*>& Changing() const { return _changing; }

    /// Puts it among the changing ones, where it stays until it is a static collider brought up to date.
    void NoteChange(ColliderProxy& collider);

    /// Drops the static colliders that are up to date from the changing ones.
    void ForgetSettled();

    LayerMask MaskOf(Layer layer) const { return _matrix.at(static_cast<size_t>(layer)); }
    void SetMask(Layer layer, LayerMask others);

    /// Changes when colliders must look again for their body and their row of the matrix.
    uint32_t RulesVersion() const { return _rulesVersion; }
    void NoteNewBody();

private:
    bool needBroadphaseCollision(btBroadphaseProxy* first, btBroadphaseProxy* second) const override;
    void NoteAllChanged();

    btDefaultCollisionConfiguration _configuration;
    btCollisionDispatcher _dispatcher{&_configuration};
    btDbvtBroadphase _broadphase;
    btCollisionWorld _world{&_dispatcher, &_broadphase, &_configuration};

    std::vector<ColliderProxy*> _colliders;
    std::vector<ColliderProxy*> _changing;
    uint64_t _lastOrder = 0;
    std::array<LayerMask, 32> _matrix;
    uint32_t _lastSerial = 0;
    uint32_t _rulesVersion = 0;
};

} // namespace Engine::Detail
