#pragma once

#include "Engine/Physics/Detail/Body.h"
#include "Engine/Scene/Transform.h"

#include <BulletDynamics/ConstraintSolver/btFixedConstraint.h>
#include <BulletDynamics/ConstraintSolver/btHingeConstraint.h>

#include <variant>

namespace Engine::Detail {

/// The rest pose of a rigid joint: one frame on each body, which the joint keeps together.
struct JointFrames {
    /// Unless it has frames already: both where the anchor is now, with z along the axis.
    void Capture(const Body& own, const Body& connected, Vector3 anchor, Vector3 axis) {
        if (!std::exchange(isCaptured, true)) {
            onOwn = {own.Owner().GetTransform().WorldScale() * anchor,
                     Quaternion::FromToRotation(Vector3::Forward, axis)};
            const Pose apart{own.GetPose().position - connected.GetPose().position, own.GetPose().rotation};
            onConnected = Pose{Vector3::Zero, connected.GetPose().rotation.Inverse()} * apart * onOwn;
        }
    }

    /// Made anew for each step, since Bullet measures from centres of mass, which move, and bodies may be destroyed.
    template <class Constraint>
    Constraint& MakeConstraint(Body& own, Body& connected) {
        return constraint.emplace<Constraint>(
            own.SolverBody(), connected.SolverBody(),
            ToBullet(Pose{onOwn.position - own.LocalCenter(), onOwn.rotation}),
            ToBullet(Pose{onConnected.position - connected.LocalCenter(), onConnected.rotation}));
    }

    bool isCaptured = false;
    Pose onOwn;
    Pose onConnected;
    std::variant<std::monostate, btHingeConstraint, btFixedConstraint> constraint;
};

} // namespace Engine::Detail
