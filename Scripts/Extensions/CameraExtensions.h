#pragma once

#include "Engine/Render/Camera.h"

namespace CameraExtensions {

/// The depth is not tested, so a point behind the camera can count.
inline bool IsPointOnScreen(const Engine::Camera& camera, Engine::Vector3 point) {
    const Engine::Vector3 viewport = camera.WorldToViewportPoint(point);
    return viewport.x >= 0.0f && viewport.x <= 1.0f && viewport.y >= 0.0f && viewport.y <= 1.0f;
}

} // namespace CameraExtensions
