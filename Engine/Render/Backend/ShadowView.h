#pragma once

#include "Engine/Core/Matrix4.h"

namespace Engine {

class Camera;
class Sun;

/// The sun's view of just that part of the world which a camera shows.
struct ShadowView {
    /// The heights between which surfaces are sure to receive shadows.
    static constexpr float LowestReceiver = -3.0f;
    static constexpr float HighestReceiver = 25.0f;

    Matrix4 viewProjection;
    float texelSize = 0.0f; ///< In world units.

    /// It moves by whole texels and grows in steps, so that the edges of shadows stand still under a moving camera.
    static ShadowView Fit(const Camera& camera, const Sun& sun, int mapSize);
};

} // namespace Engine
