#pragma once

#include "Engine/Core/Object.h"
#include "Engine/Physics/Detail/BulletMemory.h"
#include "Engine/Physics/Detail/CollisionSpace.h"
#include "Engine/Physics/Detail/Contacts.h"
#include "Engine/Physics/Detail/Solver.h"
#include "Engine/Scene/PerRun.h"

#include <vector>

namespace Engine {
class Joint;
}

namespace Engine::Detail {

/// Runs the physics steps of a run and keeps bodies and transforms in agreement. Bullet finds the contacts and solves
/// them together with the joints; forces, damping and motion are ours. No game code runs inside a step, only after it.
class PhysicsWorld final : public Object {
public:
    PhysicsWorld();

    CollisionSpace& Colliders() { return _colliders; }

    void Add(Body& body) { _bodies.push_back(&body); }
    void Remove(Body& body) { std::erase(_bodies, &body); }
    void Add(Joint& joint) { _joints.push_back(&joint); }
    void Remove(Joint& joint) { std::erase(_joints, &joint); }

    /// Brings Bullet's colliders up to date with the scene, for a query; while the world is held still, only once.
    /// Colliders that a query's mask cannot see are left to the next step, unless they are due to be rebuilt.
    btCollisionWorld& Synchronized(LayerMask mask = LayerMask::All());

    void HoldStill() { ++_stillHolds; }
    void ReleaseStill() { _isSyncedWhileStill = --_stillHolds > 0 && _isSyncedWhileStill; }

private:
    void ShowTruePoses();
    void Step();
    void Interpolate();

    void AdoptTransforms();
    void GatherVolumes();
    void Show(float fraction);

    [[maybe_unused]] BulletMemory& _memory = PerRun<BulletMemory>(); // First, so that it outlasts all of Bullet.
    CollisionSpace _colliders;
    Contacts _contacts;
    Solver _solver;
    std::vector<Body*> _bodies; ///< Parents before their children.
    std::vector<Joint*> _joints;
    int _stillHolds = 0;
    bool _isSyncedWhileStill = false;
};

} // namespace Engine::Detail
