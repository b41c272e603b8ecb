#pragma once

#include "Engine/Render/Camera.h"
#include "Engine/Scene/Random.h"
#include "Scripts/Extensions/CameraExtensions.h"

namespace Corvane::Zones::SpawnSearch {

/// A search for a place to put a ship makes one try a frame, and gives up after this many.
inline constexpr int MaxTries = 30;

/// Whether the player would see a ship appear there.
inline bool IsInView(Engine::Vector3 point) {
    const Engine::Ref<Engine::Camera> camera = Engine::Camera::Main();
    return camera && camera->WorldToViewportPoint(point).z > 0.0f && CameraExtensions::IsPointOnScreen(*camera, point);
}

inline Engine::Quaternion RandomHeading() {
    return Engine::Quaternion::Euler(0.0f, Engine::Random::Range(0.0f, 360.0f), 0.0f);
}

} // namespace Corvane::Zones::SpawnSearch
