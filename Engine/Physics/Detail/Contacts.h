#pragma once

#include "Engine/Physics/Detail/Touch.h"

#include <BulletCollision/BroadphaseCollision/btCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>

#include <vector>

namespace Engine::Detail {

class Solver;

/// Finds what touches in a step, and tells the game how that differs from the step before. Pairs are always taken in
/// the order in which their colliders were enabled, so that a run repeats exactly.
class Contacts {
public:
    Contacts();

    /// Before the bodies move.
    void Find(btCollisionWorld& world, Solver& solver);

    /// After they have moved: takes each swept body back to the first thing in its path.
    void Sweep();

    /// Runs the enter, stay and exit hooks.
    void Report();

private:
    /// Something solid near the path of a swept collider.
    struct Obstruction {
        ColliderProxy* mover;
        ColliderProxy* obstacle;
        float fraction = 1.0f; ///< Of the path, up to the hit; 1 for a miss.
        Vector3 path;          ///< As seen from the obstacle.
        Vector3 point;
        Vector3 normal;
    };

    void Examine(btBroadphasePair& pair, btCollisionWorld& world);
    btPersistentManifold* ManifoldOf(const btBroadphasePair& pair);
    bool DidTouch(const ColliderProxy& first, const ColliderProxy& second) const;

    static void Cast(Obstruction& obstruction);
    void StopAt(const Obstruction& hit);

    std::vector<Touch> _touches;
    std::vector<Touch> _lastTouches; ///< Sorted by key.
    std::vector<Obstruction> _obstructions;
    btManifoldArray _manifolds;
};

} // namespace Engine::Detail
