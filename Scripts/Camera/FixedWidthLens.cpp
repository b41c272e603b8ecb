/*
 * Derives the vertical angle from the fixed horizontal one: 40 degrees at an aspect of 0.5 gives 2
 * * atan(0.364 / 0.5), about 72 degrees.
 */
#include "Scripts/Camera/FixedWidthLens.h"

#include "Engine/Render/Camera.h"

namespace Corvane::CameraSystem {

using namespace Engine;

void FixedWidthLens::Fit() const {
    Camera& camera = *GetComponent<Camera>();
    const float halfWidth = std::tan(horizontalFieldOfView * 0.5f * Math::Deg2Rad);
    camera.fieldOfView = 2.0f * std::atan(halfWidth / camera.Aspect()) * Math::Rad2Deg;
}

} // namespace Corvane::CameraSystem
