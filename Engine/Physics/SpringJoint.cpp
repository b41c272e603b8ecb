/*
 * Turns the distance by which two anchors leave their slack range into one impulse along the line
 * between them, applied to both ends in opposite directions. Without an own body, only the
 * connected one is pushed, and the other end counts as still.
 */
#include "Engine/Physics/SpringJoint.h"

#include "Engine/Physics/Detail/Body.h"
#include "Engine/Physics/Detail/SpringImpulse.h"
#include "Engine/Scene/Transform.h"

namespace Engine {

using namespace Detail;

namespace {

Vector3 AnchorInWorld(const Body& body, Vector3 anchor) {
    return (body.GetPose() * Pose{body.Owner().GetTransform().WorldScale() * anchor}).position;
}

} // namespace

void SpringJoint::Hold(Body* own, Body& connected, Solver&) {
    const Vector3 ownEnd = own != nullptr ? AnchorInWorld(*own, anchor) : GetTransform().TransformPoint(anchor);
    const Vector3 connectedEnd = AnchorInWorld(connected, connectedAnchor);
    const float distance = Vector3::Distance(ownEnd, connectedEnd);
    // Positive when too long, negative when too short: with limits 1 and 3, a distance of 5 gives
    // 2, and 0.4 gives -0.6.
    const float stretch = distance - Math::Clamp(distance, minDistance, maxDistance);
    if (stretch == 0.0f) {
        return;
    }

    const Vector3 outwards = (connectedEnd - ownEnd).Normalized();
    Vector3 velocity = connected.VelocityAt(connectedEnd);
    // The scale enters here and again in the impulse applied, so the solved impulse allows for how
    // much each end really gives way.
    float mobility = connected.Mobility(connectedEnd, outwards) * connectedMassScale;
    if (own != nullptr) {
        velocity -= own->VelocityAt(ownEnd);
        mobility += own->Mobility(ownEnd, outwards) * massScale;
    }
    const float impulse = SpringImpulse(spring, damper, stretch, Vector3::Dot(velocity, outwards), mobility);

    // Only a rod works both ways: the damper of a stretched rope cannot push.
    if (minDistance < maxDistance && impulse * stretch > 0.0f) {
        return;
    }
    connected.ApplyImpulse(outwards * (impulse * connectedMassScale), connectedEnd);
    if (own != nullptr) {
        own->ApplyImpulse(outwards * (-impulse * massScale), ownEnd);
    }
}

} // namespace Engine
