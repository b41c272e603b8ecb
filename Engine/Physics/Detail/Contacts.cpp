#include "Engine/Physics/Detail/Contacts.h"

#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Detail/Body.h"
#include "Engine/Physics/Detail/ColliderProxy.h"
#include "Engine/Physics/Detail/Solver.h"

#include <LinearMath/btAabbUtil2.h>

#include <algorithm>

namespace Engine::Detail {
namespace {

/// A swept collider is stopped this far inside what it hits, so that the next step still finds the two touching.
constexpr float SweepOverlap = 0.01f;

bool BoundsOverlap(const btBroadphaseProxy& first, const btBroadphaseProxy& second) {
    return TestAabbAgainstAabb2(first.m_aabbMin, first.m_aabbMax, second.m_aabbMin, second.m_aabbMax);
}

bool AreJoined(const ColliderProxy& first, const ColliderProxy& second) {
    return first.GetBody() != nullptr && second.GetBody() != nullptr && first.GetBody()->Ignores(*second.GetBody());
}

bool EitherIgnores(const ColliderProxy& first, const ColliderProxy& second) {
    return first.Owner().ignored == &second.Owner() || second.Owner().ignored == &first.Owner();
}

const btManifoldPoint* DeepestPoint(const btPersistentManifold* manifold) {
    const btManifoldPoint* deepest = nullptr;
    for (int index = 0; manifold != nullptr && index < manifold->getNumContacts(); ++index) {
        const btManifoldPoint& point = manifold->getContactPoint(index);
        if (deepest == nullptr || point.getDistance() < deepest->getDistance()) {
            deepest = &point;
        }
    }
    return deepest;
}

} // namespace

Contacts::Contacts() {
    // What a step of a lively sea touches, in both lists, as they change places every step.
    constexpr size_t usualTouches = 64;
    _touches.reserve(usualTouches);
    _lastTouches.reserve(usualTouches);
}

void Contacts::Find(btCollisionWorld& world, Solver& solver) {
    _touches.swap(_lastTouches);
    _touches.clear();
    _obstructions.clear();

    world.computeOverlappingPairs();
    btBroadphasePairArray& pairs = world.getPairCache()->getOverlappingPairArray();
    for (int index = 0; index < pairs.size(); ++index) {
        // The tree forgets pairs only some time after they have parted.
        if (BoundsOverlap(*pairs[index].m_pProxy0, *pairs[index].m_pProxy1)) {
            Examine(pairs[index], world);
        }
    }

    std::ranges::sort(_touches, {}, &Touch::key);
    for (const Touch& touch : _touches) {
        if (touch.contact != nullptr) {
            solver.Add(*touch.contact);
        }
    }
}

void Contacts::Examine(btBroadphasePair& pair, btCollisionWorld& world) {
    ColliderProxy& first = ColliderProxy::Of(*pair.m_pProxy0);
    ColliderProxy& second = ColliderProxy::Of(*pair.m_pProxy1);
    const bool isTrigger = first.IsTrigger() || second.IsTrigger();
    const bool pushes = !isTrigger && (first.IsDynamic() || second.IsDynamic());

    // Solid things that cannot be pushed begin no contact, but keep one: going kinematic and back raises nothing.
    if (!isTrigger &&
        (AreJoined(first, second) || EitherIgnores(first, second) || (!pushes && !DidTouch(first, second)))) {
        return;
    }

    // A remembered point would go on sinking in as something passes right through a trigger.
    if (btPersistentManifold* const remembered = isTrigger ? ManifoldOf(pair) : nullptr) {
        remembered->clearManifold();
    }
    btCollisionDispatcher::defaultNearCallback(pair, *static_cast<btCollisionDispatcher*>(world.getDispatcher()),
                                               world.getDispatchInfo());
    btPersistentManifold* const manifold = ManifoldOf(pair);
    const btManifoldPoint* const point = DeepestPoint(manifold);

    // Points appear across a small gap. The solver already brakes there, so for solid things that is a touch; a
    // trigger has to be entered, and the gap only keeps it from flickering at the edge.
    if (point != nullptr && (!isTrigger || point->getDistance() <= 0.0f || DidTouch(first, second))) {
        Touch& touch =
            _touches.emplace_back(ColliderProxy::Of(*manifold->getBody0()), ColliderProxy::Of(*manifold->getBody1()),
                                  FromBullet(point->getPositionWorldOnB()), FromBullet(point->m_normalWorldOnB));
        touch.contact = pushes ? manifold : nullptr;
    } else if (pushes && first.IsSwept()) {
        _obstructions.push_back({&first, &second});
    } else if (pushes && second.IsSwept()) {
        _obstructions.push_back({&second, &first});
    }
}

btPersistentManifold* Contacts::ManifoldOf(const btBroadphasePair& pair) {
    _manifolds.resizeNoInitialize(0);
    if (pair.m_algorithm != nullptr) {
        pair.m_algorithm->getAllContactManifolds(_manifolds);
    }
    return _manifolds.size() > 0 ? _manifolds[0] : nullptr; // Two convex shapes have one at most.
}

bool Contacts::DidTouch(const ColliderProxy& first, const ColliderProxy& second) const {
    return std::ranges::binary_search(_lastTouches, Touch::KeyOf(first, second), {}, &Touch::key);
}

void Contacts::Sweep() {
    std::ranges::for_each(_obstructions, &Cast);
    std::erase_if(_obstructions, [](const Obstruction& obstruction) { return obstruction.fraction >= 1.0f; });
    std::ranges::sort(_obstructions, {}, [](const Obstruction& hit) {
        return std::pair(hit.fraction, Touch::KeyOf(*hit.mover, *hit.obstacle));
    });

    for (auto hit = _obstructions.begin(); hit != _obstructions.end(); ++hit) {
        const auto hasSameBody = [&](const Obstruction& other) {
            return other.mover->GetBody() == hit->mover->GetBody();
        };
        if (std::none_of(_obstructions.begin(), hit, hasSameBody)) {
            StopAt(*hit);
        }
    }
}

void Contacts::Cast(Obstruction& obstruction) {
    ColliderProxy& obstacle = *obstruction.obstacle;
    const Pose obstaclePose = obstacle.CurrentPose();
    const Vector3 obstacleTravel = obstaclePose.position - obstacle.PlacedPose().position;
    const Pose to = obstruction.mover->CurrentPose();
    const Pose from{obstruction.mover->PlacedPose().position + obstacleTravel, to.rotation};

    btCollisionWorld::ClosestConvexResultCallback result(ToBullet(from.position), ToBullet(to.position));
    btCollisionWorld::objectQuerySingle(&obstruction.mover->Shape(), ToBullet(from), ToBullet(to),
                                        &obstacle.GetObject(), &obstacle.Shape(), ToBullet(obstaclePose), result,
                                        SweepOverlap);
    if (result.hasHit()) {
        obstruction.fraction = result.m_closestHitFraction;
        obstruction.path = to.position - from.position;
        obstruction.point = FromBullet(result.m_hitPointWorld);
        obstruction.normal = FromBullet(result.m_hitNormalWorld);
    }
}

void Contacts::StopAt(const Obstruction& hit) {
    Body& mover = *hit.mover->GetBody();
    Body* const obstacle = hit.obstacle->GetBody();
    mover.Displace(hit.path * (hit.fraction - 1.0f));
    _touches.emplace_back(*hit.mover, *hit.obstacle, hit.point, hit.normal);

    // The blow lands now, since a ball is gone before the next step's solve.
    Vector3 velocity = mover.VelocityAt(hit.point);
    float mobility = mover.Mobility(hit.point, hit.normal);
    if (obstacle != nullptr) {
        velocity -= obstacle->VelocityAt(hit.point);
        mobility += obstacle->Mobility(hit.point, hit.normal);
    }
    const float closingSpeed = -Vector3::Dot(velocity, hit.normal);
    if (closingSpeed > 0.0f && mobility > 0.0f) {
        const Vector3 impulse = hit.normal * (closingSpeed / mobility);
        mover.ApplyImpulse(impulse, hit.point);
        if (obstacle != nullptr) {
            obstacle->ApplyImpulse(-impulse, hit.point);
        }
    }
}

void Contacts::Report() {
    std::ranges::sort(_touches, {}, &Touch::key);

    // Exits first: whoever crosses from one zone into the next ends up in the new one.
    for (const Touch& touch : _lastTouches) {
        if (!std::ranges::binary_search(_touches, touch.key, {}, &Touch::key)) {
            touch.Report(Hook::CollisionExit, Hook::TriggerExit);
        }
    }
    for (const Touch& touch : _touches) {
        if (std::ranges::binary_search(_lastTouches, touch.key, {}, &Touch::key)) {
            touch.Report(Hook::CollisionStay, Hook::TriggerStay);
        } else {
            touch.Report(Hook::CollisionEnter, Hook::TriggerEnter);
        }
    }
}

} // namespace Engine::Detail
