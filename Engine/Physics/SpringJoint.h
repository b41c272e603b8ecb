#pragma once

#include "Engine/Physics/Joint.h"

namespace Engine {

/// An elastic rope between two anchors: slack from the minimum to the maximum distance, a damped spring outside.
/// It is stable at any stiffness. On an object without a Rigidbody, its own end is fixed to the transform.
class SpringJoint final : public Joint {
public:
    Vector3 connectedAnchor; ///< In the connected body's space.
    float spring = 10.0f;    ///< Force per unit of stretch.
    float damper = 0.2f;     ///< Force per unit per second.
    float minDistance = 0.0f;
    float maxDistance = 0.0f;

    /// How much each end gives way: 1 as its mass says, 0 not at all.
    float massScale = 1.0f;
    float connectedMassScale = 1.0f;

private:
    void Hold(Detail::Body* own, Detail::Body& connected, Detail::Solver& solver) override;
};

} // namespace Engine
