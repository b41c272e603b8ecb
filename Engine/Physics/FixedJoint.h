#pragma once

#include "Engine/Physics/Joint.h"

namespace Engine {
namespace Detail {
struct JointFrames;
}

/// Welds its body to the connected one.
class FixedJoint final : public Joint {
public:
    FixedJoint();
    ~FixedJoint() override;

private:
    void HandleConnectionChanged() override;
    void Hold(Detail::Body* own, Detail::Body& connected, Detail::Solver& solver) override;

    std::unique_ptr<Detail::JointFrames> _frames;
};

} // namespace Engine
