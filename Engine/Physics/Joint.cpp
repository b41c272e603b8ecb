/*
 * Registers enabled joints with the physics world, which prepares each of them once per step,
 * before the solve. Preparing settles which two bodies are meant and leaves the actual tie to the
 * derived joint.
 */
#include "Engine/Physics/Joint.h"

#include "Engine/Physics/Detail/Body.h"
#include "Engine/Physics/Detail/PhysicsWorld.h"

namespace Engine {

using namespace Detail;

void Joint::SetConnectedBody(Ref<Rigidbody> body) {
    _connectedBody = body;
    HandleConnectionChanged();
}

void Joint::OnEnable() {
    PerRun<PhysicsWorld>().Add(*this);
}

void Joint::OnDisable() {
    PerRun<PhysicsWorld>().Remove(*this);
}

void Joint::Prepare(Solver& solver) {
    Body* const connected = Body::Of(_connectedBody);
    if (connected == nullptr) {
        return;
    }
    // Looked up again at each step until one is found, so a Rigidbody may be added after the
    // joint.
    if (!_ownBody) {
        _ownBody = GetComponent<Rigidbody>();
    }
    Body* const own = Body::Of(_ownBody);
    // A body cannot be tied to itself.
    if (own == connected) {
        return;
    }
    if (own != nullptr && !enableCollision) {
        own->Ignore(*connected);
        connected->Ignore(*own);
    }
    Hold(own, *connected, solver);
}

} // namespace Engine
