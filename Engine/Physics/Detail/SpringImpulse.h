#pragma once

#include "Engine/Scene/Time.h"

namespace Engine::Detail {

/// The impulse of a damped spring over one step, along its stretch; `mobility` is the speed that a unit impulse adds.
/// The force is taken at the end of the step rather than at its start, which no stiffness can make overshoot.
inline float SpringImpulse(float spring, float damper, float stretch, float speed, float mobility) {
    constexpr float Step = Time::FixedDeltaTime;
    const float resistance = (spring * Step + damper) * Step;
    return -(spring * Step * stretch + resistance * speed) / (1.0f + resistance * mobility);
}

} // namespace Engine::Detail
