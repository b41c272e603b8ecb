/*
 * Answers ray and sphere queries through Bullet and passes layer settings on to the physics world.
 * Each query first has the world brought up to date for its mask, then runs a Bullet callback that
 * filters by that same mask, and turns Bullet's objects back into colliders through their proxies.
 * Holding the world still makes a run of queries share one such update.
 */
#include "Engine/Physics/Physics.h"

#include "Engine/Physics/Detail/ColliderProxy.h"
#include "Engine/Physics/Detail/Extents.h"
#include "Engine/Physics/Detail/PhysicsWorld.h"

#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include <algorithm>

namespace Engine {

using namespace Detail;

namespace {

/// Makes one of Bullet's queries look at a set of layers, whatever the matrix says.
template <class Query>
struct Masked : Query {
    template <class... Args>
    explicit Masked(LayerMask mask, const Args&... args) : Query(args...), mask(mask) {}

    // Replaces Bullet's own two-way filter: only the collider's group counts. A mask of binary 101
    // lets group 100 through and stops group 010.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return (static_cast<uint32_t>(proxy->m_collisionFilterGroup) & mask.Bits()) != 0;
    }

    LayerMask mask;
};

/// Keeps the colliders nearest to a probe among those that it overlaps.
class NearestOverlaps final : public Masked<btCollisionWorld::ContactResultCallback> {
public:
    NearestOverlaps(LayerMask mask, const btCollisionObject& probe, std::span<Ref<Collider>> results)
        : Masked(mask), _probe(probe), _results(results) {}

    int Count() const { return static_cast<int>(_count); }

private:
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* first, int, int,
                             const btCollisionObjectWrapper* second, int, int) override {
        // Bullet may also report points where the shapes are still slightly apart; their distance
        // is positive.
        if (point.getDistance() <= 0.0f) {
            // The probe can come as either of the two objects.
            const btCollisionObjectWrapper* const other = first->getCollisionObject() == &_probe ? second : first;
            Insert(ColliderProxy::Of(*other->getCollisionObject()).Owner());
        }
        return 0.0f;
    }

    // Ordered by squared distance from the probe to the collider's position, not to its surface.
    // The serial breaks ties, so equally distant colliders come out in the same order whatever
    // order Bullet reports them in.
    std::pair<float, uint32_t> Rank(const Collider& collider) const {
        const ColliderProxy& proxy = ColliderProxy::Of(collider);
        const Vector3 offset = proxy.PlacedPose().position - FromBullet(_probe.getWorldTransform().getOrigin());
        return {offset.SqrMagnitude(), proxy.Serial()};
    }

    // Keeps the buffer sorted by rank. With room for three and squared distances 1, 4 and 9 in it,
    // a collider at 2 gets place 1, 4 moves up and 9 drops out. One collider may be reported for
    // several contact points; it then finds itself at its own place and is skipped. A place at the
    // buffer's end means that it is full of nearer ones, or has no room at all.
    void Insert(Collider& collider) {
        const auto rank = Rank(collider);
        const auto found = _results.first(_count);
        const auto place = static_cast<size_t>(
            std::ranges::count_if(found, [&](const Ref<Collider>& other) { return Rank(*other) < rank; }));
        if (place == _results.size() || (place < _count && _results[place] == &collider)) {
            return;
        }
        _count = std::min(_count + 1, _results.size());
        std::shift_right(_results.begin() + place, _results.begin() + _count, 1);
        _results[place] = collider;
    }

    const btCollisionObject& _probe;
    std::span<Ref<Collider>> _results;
    size_t _count = 0;
};

} // namespace

void Physics::SetCollidingLayers(Layer layer, LayerMask others) {
    PerRun<PhysicsWorld>().Colliders().SetMask(layer, others);
}

LayerMask Physics::CollidingLayers(Layer layer) {
    return PerRun<PhysicsWorld>().Colliders().MaskOf(layer);
}

std::optional<RaycastHit> Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, LayerMask mask) {
    const Vector3 end = origin + direction.Normalized() * maxDistance;
    // A ray without length, or one with an infinite distance, finds nothing.
    if (end == origin || !end.IsFinite()) {
        return std::nullopt;
    }

    Masked<btCollisionWorld::ClosestRayResultCallback> ray(mask, ToBullet(origin), ToBullet(end));
    PerRun<PhysicsWorld>().Synchronized(mask).rayTest(ray.m_rayFromWorld, ray.m_rayToWorld, ray);
    if (!ray.hasHit()) {
        return std::nullopt;
    }
    // The fraction runs along the whole ray: 0.25 of a distance of 40 is 10.
    return RaycastHit{ColliderProxy::Of(*ray.m_collisionObject).Owner(), FromBullet(ray.m_hitPointWorld),
                      FromBullet(ray.m_hitNormalWorld).Normalized(), ray.m_closestHitFraction * maxDistance};
}

int Physics::OverlapSphere(Vector3 center, float radius, std::span<Ref<Collider>> results, LayerMask mask) {
    // A radius of zero or less still probes with the smallest extent.
    btSphereShape sphere(std::max(radius, SmallestExtent));
    // Never added to the world; it and its shape live only for this test.
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(ToBullet(Pose{center}));

    NearestOverlaps overlaps(mask, probe, results);
    PerRun<PhysicsWorld>().Synchronized(mask).contactTest(&probe, overlaps);
    return overlaps.Count();
}

Physics::StillWorld::StillWorld() {
    // Holds are counted, so they may be nested; the shared update lasts until the outermost one
    // ends.
    PerRun<PhysicsWorld>().HoldStill();
}

Physics::StillWorld::~StillWorld() {
    PerRun<PhysicsWorld>().ReleaseStill();
}

} // namespace Engine
