#pragma once

#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Detail/Pose.h"
#include "Engine/Scene/TransformWatcher.h"

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/CollisionShapes/btConvexShape.h>

namespace Engine::Detail {

class Body;
class CollisionSpace;

/// A Collider as Bullet knows it. Each is a collision object of its own, not a part of its body's, so that it can
/// have its own layer and contacts and be switched alone. A static one is brought up to date only after its transform
/// or layer has changed, as its transform tells it.
class ColliderProxy final : private TransformWatcher {
public:
    explicit ColliderProxy(Collider& owner);

    static ColliderProxy& Of(const Collider& collider) { return *collider._proxy; }
    static ColliderProxy& Of(const btCollisionObject& object) {
        return *static_cast<ColliderProxy*>(object.getUserPointer());
    }
    static ColliderProxy& Of(const btBroadphaseProxy& proxy) {
        return Of(*static_cast<const btCollisionObject*>(proxy.m_clientObject));
    }

    void Enter();
    void Leave();

    /// Takes it out of Bullet, to be built anew by the next Sync.
    void Dismantle();

    /// The same, for a collider whose fields have changed.
    void Reshape();

    /// Catches up with its transform, layer and body.
    void Sync();

    /// Whether a query through this mask could find it, or it is new, on another layer or under new rules. Those are
    /// rebuilt at the query as before, since rebuilding gives Bullet's objects their order; one left out that has a new
    /// scale or body is rebuilt by the next step.
    bool MayBeSeenThrough(LayerMask mask) const;

    /// Moves Bullet's object to where the collider is. For a step, a swept one also claims the path ahead.
    void Place(bool isForStep);

    Collider& Owner() const { return _owner; }
    btCollisionObject& GetObject() { return _object; }
    const btConvexShape& Shape() const { return *_shape; }

    /// New each time it is enabled, and 0 while it is not: contacts belong to one life of a collider.
    uint32_t Serial() const { return _serial; }

    // As of the last Sync.
    const Ref<Rigidbody>& GetRigidbody() const { return _rigidbody; }
    Body* GetBody() const { return _body; }
    bool IsTrigger() const { return _isTrigger; }
    /// Built, and on no body: nothing changes it but its transform, its layer and the rules.
    bool IsStatic() const { return _shape != nullptr && _body == nullptr && !_rigidbody; }
    bool IsDynamic() const;
    bool IsSwept() const;
    const Bounds& BoundsOnBody() const { return _boundsOnBody; }
    Pose CurrentPose() const;
    const Pose& PlacedPose() const { return _placed; }

private:
    friend class CollisionSpace;

    void HandleTransformChanged() override;
    bool IsOnItsBody() const;
    void Measure();
    void Build();

    Collider& _owner;
    /// Those on bodies are looked at twice a frame, and most have not changed: going straight to the object saves a
    /// load from memory that the cache seldom holds.
    const GameObject* _gameObject = nullptr;
    CollisionSpace* _space = nullptr;
    Ref<Rigidbody> _rigidbody;
    Body* _body = nullptr;
    std::unique_ptr<btConvexShape> _shape;
    uint32_t _serial = 0;
    uint32_t _transformVersion = 0;
    uint32_t _rulesVersion = 0;
    Layer _layer = Layer::Default;
    bool _isTrigger = false;
    bool _isChanging = false; ///< Among the space's changing ones.
    bool _isStale = false;    ///< Changed since the last Sync.
    uint64_t _order = 0;      ///< Of its addition to the space.

    Vector3 _scale;
    Pose _offset; ///< Of the shape in its body's space, or else in the world.
    Pose _placed;
    Bounds _boundsOnBody;
    btCollisionObject _object;
};

} // namespace Engine::Detail
