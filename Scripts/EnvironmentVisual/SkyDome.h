#pragma once

#include "Engine/Scene/Component.h"

namespace Corvane {

/// Draws the sky on its object only while the main camera sees up to the horizon: in the idle view, or on a tall
/// screen. The usual view from above never shows it, and there its dome would only cost the drawing.
class SkyDome final : public Engine::Component {
public:
    /// Radians below the horizon where the sky's haze begins, under which it is no different from the fog.
    float lowestElevation = 0.1f;

private:
    void LateUpdate() override;
};

} // namespace Corvane
