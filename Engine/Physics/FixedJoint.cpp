/*
 * Keeps two bodies in the relative pose captured for them, by handing the solver a fixed
 * constraint between them at each step.
 */
#include "Engine/Physics/FixedJoint.h"

#include "Engine/Physics/Detail/JointFrames.h"
#include "Engine/Physics/Detail/Solver.h"

namespace Engine {

using namespace Detail;

FixedJoint::FixedJoint() : _frames(std::make_unique<JointFrames>()) {}

FixedJoint::~FixedJoint() = default;

void FixedJoint::HandleConnectionChanged() {
    // Makes the next Hold take a new rest pose.
    _frames->isCaptured = false;
}

void FixedJoint::Hold(Body* own, Body& connected, Solver& solver) {
    if (own != nullptr) {
        _frames->Capture(*own, connected, anchor, Vector3::Forward);
        solver.Add(_frames->MakeConstraint<btFixedConstraint>(*own, connected), *own, connected);
    }
}

} // namespace Engine
