#include "Engine/Physics/Detail/Solver.h"

#include "Engine/Physics/Detail/Body.h"
#include "Engine/Physics/Detail/ColliderProxy.h"
#include "Engine/Scene/Time.h"

#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>

namespace Engine::Detail {
namespace {

/// Of each kind, what a step of a lively sea gathers, so that the first ship to touch another or the shore in a voyage
/// takes no memory.
constexpr size_t UsualCount = 64;

} // namespace

Solver::Solver() {
    _bodies.reserve(UsualCount);
    _solverBodies.reserve(UsualCount);
    _contacts.reserve(UsualCount);
    _contactColliders.reserve(UsualCount);
    _joints.reserve(UsualCount);
}

void Solver::Add(btPersistentManifold& contact) {
    // Contacts are found between colliders but act on bodies, which take their place until the solve is done.
    const auto [first, second] = _contactColliders.emplace_back(Colliders{contact.getBody0(), contact.getBody1()});
    contact.setBodies(BodyBehind(*first), BodyBehind(*second));
    _contacts.push_back(&contact);
}

void Solver::Add(btTypedConstraint& joint, Body& first, Body& second) {
    if (first.IsDynamic() || second.IsDynamic()) {
        Include(first);
        Include(second);
        _joints.push_back(&joint);
    }
}

void Solver::Include(Body& body) {
    if (body.JoinSolve()) {
        _bodies.push_back(&body);
    }
}

const btCollisionObject* Solver::BodyBehind(const btCollisionObject& collider) {
    Body* const body = ColliderProxy::Of(collider).GetBody();
    if (body == nullptr) {
        return &collider;
    }
    Include(*body);
    return &body->SolverBody();
}

void Solver::Solve() {
    if (_bodies.empty()) {
        return;
    }
    for (Body* body : _bodies) {
        body->CopyToSolver(static_cast<int>(_solverBodies.size()));
        _solverBodies.push_back(&body->SolverBody());
    }

    btContactSolverInfo settings;
    settings.m_timeStep = Time::FixedDeltaTime;
    _solver.solveGroup(_solverBodies.data(), static_cast<int>(_solverBodies.size()), _contacts.data(),
                       static_cast<int>(_contacts.size()), _joints.data(), static_cast<int>(_joints.size()), settings,
                       nullptr, nullptr);

    for (Body* body : _bodies) {
        body->CopyFromSolver();
    }
    for (size_t index = 0; index < _contacts.size(); ++index) {
        _contacts[index]->setBodies(_contactColliders[index].first, _contactColliders[index].second);
    }
    _bodies.clear();
    _solverBodies.clear();
    _contacts.clear();
    _contactColliders.clear();
    _joints.clear();
}

} // namespace Engine::Detail
