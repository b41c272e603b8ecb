#include "Engine/Physics/Detail/PhysicsWorld.h"

#include "Engine/Physics/Detail/Body.h"
#include "Engine/Physics/Detail/ColliderProxy.h"
#include "Engine/Physics/Joint.h"
#include "Engine/Scene/Runtime.h"
#include "Engine/Scene/Time.h"

#include <algorithm>

namespace Engine::Detail {
namespace {

constexpr float EndOfStep = 1.0f;

/// A step is due at a fraction of 1; this leaves room for rounding.
constexpr float StepDueFraction = 0.999f;

} // namespace

PhysicsWorld::PhysicsWorld() {
    Runtime::On(FramePhase::Input).Add(this, &PhysicsWorld::ShowTruePoses);
    Runtime::On(FramePhase::Physics).Add(this, &PhysicsWorld::Step);
    Runtime::On(FramePhase::Interpolation).Add(this, &PhysicsWorld::Interpolate);
}

btCollisionWorld& PhysicsWorld::Synchronized(LayerMask mask) {
    if (_isSyncedWhileStill) {
        return _colliders.Bullet();
    }
    // A world held still answers every query after the first as it stands, so that one brings up everything.
    const bool isWhole = _stillHolds > 0 || mask.Bits() == LayerMask::All().Bits();
    _isSyncedWhileStill = _stillHolds > 0;
    AdoptTransforms();
    for (ColliderProxy* collider : _colliders.Changing()) {
        if (isWhole || collider->MayBeSeenThrough(mask)) {
            collider->Sync();
            collider->Place(false);
        }
    }
    return _colliders.Bullet();
}

void PhysicsWorld::ShowTruePoses() {
    // Fixed updates must not see the interpolated ones, or the simulation would depend on the frame rate.
    if (Time::PhysicsStepFraction() >= StepDueFraction) {
        AdoptTransforms();
        Show(EndOfStep);
    }
}

void PhysicsWorld::Step() {
    AdoptTransforms();
    GatherVolumes();
    for (Body* body : _bodies) {
        body->BeginStep();
    }
    for (Joint* joint : _joints) {
        joint->Prepare(_solver);
    }
    for (ColliderProxy* collider : _colliders.Changing()) {
        collider->Place(true);
    }
    _colliders.ForgetSettled();

    _contacts.Find(_colliders.Bullet(), _solver);
    _solver.Solve();
    for (Body* body : _bodies) {
        body->Integrate();
    }
    _contacts.Sweep();

    Show(EndOfStep);
    _contacts.Report();
}

void PhysicsWorld::Interpolate() {
    AdoptTransforms();
    Show(Time::PhysicsStepFraction());
}

void PhysicsWorld::AdoptTransforms() {
    // An insertion sort on the way: stable, without allocation, and next to free when nothing has a new parent.
    for (auto body = _bodies.begin(); body != _bodies.end(); ++body) {
        (*body)->AdoptTransform();
        const int depth = (*body)->Depth();
        if (body != _bodies.begin() && body[-1]->Depth() > depth) {
            std::rotate(std::ranges::upper_bound(_bodies.begin(), body, depth, {}, &Body::Depth), body, body + 1);
        }
    }
}

void PhysicsWorld::GatherVolumes() {
    for (Body* body : _bodies) {
        body->ClearVolume();
    }
    for (ColliderProxy* collider : _colliders.Changing()) {
        collider->Sync();
        if (collider->GetBody() != nullptr && !collider->IsTrigger()) {
            collider->GetBody()->AddVolume(collider->BoundsOnBody());
        }
    }
}

void PhysicsWorld::Show(float fraction) {
    for (Body* body : _bodies) {
        body->Show(fraction);
    }
}

} // namespace Engine::Detail
