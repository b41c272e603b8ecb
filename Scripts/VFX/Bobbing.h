#pragma once

#include "Engine/Core/Vector3.h"
#include "Engine/Scene/Component.h"

namespace Corvane::VFX {

/// Swings its object away from where it was put and back, to catch the eye.
class Bobbing final : public Engine::Component {
public:
    Engine::Vector3 swing; ///< In the parent's space.
    float period = 1.0f;   ///< Seconds.

private:
    void Update() override;

    Engine::Vector3 _offset;
};

} // namespace Corvane::VFX
