#pragma once

#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>

#include <vector>

namespace Engine::Detail {

class Body;

/// Gathers the contacts and rigid joints of one step, and has Bullet find the velocities that satisfy them all.
class Solver {
public:
    Solver();

    /// Both must last until Solve.
    void Add(btPersistentManifold& contact);
    void Add(btTypedConstraint& joint, Body& first, Body& second);

    void Solve();

private:
    struct Colliders {
        const btCollisionObject* first;
        const btCollisionObject* second;
    };

    void Include(Body& body);
    const btCollisionObject* BodyBehind(const btCollisionObject& collider);

    btSequentialImpulseConstraintSolver _solver;
    std::vector<Body*> _bodies;
    std::vector<btCollisionObject*> _solverBodies;
    std::vector<btPersistentManifold*> _contacts;
    std::vector<Colliders> _contactColliders;
    std::vector<btTypedConstraint*> _joints;
};

} // namespace Engine::Detail
