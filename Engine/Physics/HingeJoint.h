#pragma once

#include "Engine/Physics/Joint.h"

namespace Engine {
namespace Detail {
struct JointFrames;
}

/// Degrees from the rest pose.
struct JointLimits {
    float min = 0.0f;
    float max = 0.0f;
};

/// Lets its body turn about one axis of the connected body, as a hull rolls. The anchor and the axis are taken
/// together with the rest pose.
class HingeJoint final : public Joint {
public:
    Vector3 axis = Vector3::Forward; ///< In its own object's space.

    bool useSpring = false;
    float spring = 0.0f; ///< Torque towards the rest pose, per radian.
    float damper = 0.0f; ///< Torque per radian per second.

    bool useLimits = false;
    JointLimits limits;

    HingeJoint();
    ~HingeJoint() override;

private:
    void HandleConnectionChanged() override;
    void Hold(Detail::Body* own, Detail::Body& connected, Detail::Solver& solver) override;

    std::unique_ptr<Detail::JointFrames> _frames;
};

} // namespace Engine
