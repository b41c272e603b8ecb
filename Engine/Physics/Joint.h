#pragma once

#include "Engine/Physics/Rigidbody.h"

namespace Engine {
namespace Detail {
class PhysicsWorld;
class Solver;
} // namespace Detail

/// Ties the Rigidbody of its own object to another; either may be kinematic. It does nothing while it has no
/// connected body, or that one is inactive. The fields of every joint may be changed at any time.
class Joint : public Component {
public:
    Vector3 anchor;               ///< Where it holds, in its own object's space.
    bool enableCollision = false; ///< Whether the two bodies still bump into each other.

    Ref<Rigidbody> ConnectedBody() const { return _connectedBody; }

    /// Null detaches it. Hinges and fixed joints take the way the bodies stand at the next step as their rest pose.
    void SetConnectedBody(Ref<Rigidbody> body);

private:
    friend class Detail::PhysicsWorld;

    void OnEnable() final;
    void OnDisable() final;

    void Prepare(Detail::Solver& solver);

    virtual void HandleConnectionChanged() {}

    /// Once per step while connected. `own` is null when the joint's object has no body.
    virtual void Hold(Detail::Body* own, Detail::Body& connected, Detail::Solver& solver) = 0;

    Ref<Rigidbody> _ownBody;
    Ref<Rigidbody> _connectedBody;
};

} // namespace Engine
