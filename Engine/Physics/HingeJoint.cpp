/*
 * Joins two bodies by a Bullet hinge constraint that is handed to the solver at each step. Limits
 * go into that constraint, while the spring is worked out here and applied to the bodies directly
 * as a pair of impulses.
 */
#include "Engine/Physics/HingeJoint.h"

#include "Engine/Physics/Detail/JointFrames.h"
#include "Engine/Physics/Detail/Solver.h"
#include "Engine/Physics/Detail/SpringImpulse.h"

namespace Engine {

using namespace Detail;

HingeJoint::HingeJoint() : _frames(std::make_unique<JointFrames>()) {}

HingeJoint::~HingeJoint() = default;

void HingeJoint::HandleConnectionChanged() {
    _frames->isCaptured = false;
}

void HingeJoint::Hold(Body* own, Body& connected, Solver& solver) {
    if (own == nullptr) {
        return;
    }
    _frames->Capture(*own, connected, anchor, axis);
    btHingeConstraint& hinge = _frames->MakeConstraint<btHingeConstraint>(*own, connected);
    if (useLimits) {
        // Limits are kept in degrees but Bullet wants radians: 90 becomes about 1.57.
        hinge.setLimit(limits.min * Math::Deg2Rad, limits.max * Math::Deg2Rad);
    }
    solver.Add(hinge, *own, connected);

    if (useSpring) {
        // The hinge turns about the forward axis of its frame, which is taken from there to the
        // body and then to the world.
        const Vector3 worldAxis = own->GetPose().rotation * _frames->onOwn.rotation * Vector3::Forward;
        const float angle = hinge.getHingeAngle(ToBullet(own->CenterPose()), ToBullet(connected.CenterPose()));
        const float speed = Vector3::Dot(own->AngularVelocity() - connected.AngularVelocity(), worldAxis);
        const float mobility = own->AngularMobility(worldAxis) + connected.AngularMobility(worldAxis);
        const Vector3 impulse = worldAxis * SpringImpulse(spring, damper, angle, speed, mobility);
        own->ApplyAngularImpulse(impulse);
        // Equal and opposite, so the spring adds no net spin to the pair.
        connected.ApplyAngularImpulse(-impulse);
    }
}

} // namespace Engine
