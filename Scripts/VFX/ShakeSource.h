#pragma once

#include "Engine/Scene/Component.h"

namespace Corvane::VFX {

/// Shakes the camera when told to: the less, the further it is from what the camera follows.
class ShakeSource final : public Engine::Component {
public:
    float amplitude = 0.9f; ///< World units.
    float duration = 0.4f;  ///< Real seconds.
    float reach = 70.0f;    ///< Beyond this distance nothing is felt.
    bool shakesOnEnable = false;

    void GenerateImpulse() const;

private:
    void OnEnable() override;
};

} // namespace Corvane::VFX
