#pragma once

#include "Engine/Scene/Component.h"

namespace Corvane::CameraSystem {

/// Makes the camera on its object see equally far to the sides on every screen, since that is where the guns point. A
/// taller screen sees more ahead and astern.
class FixedWidthLens final : public Engine::Component {
public:
    float horizontalFieldOfView = 40.0f; ///< Degrees.

private:
    void Awake() override { Fit(); }
    void Update() override { Fit(); }

    void Fit() const;
};

} // namespace Corvane::CameraSystem
