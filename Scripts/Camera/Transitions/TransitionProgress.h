#pragma once

#include "Engine/Core/Math.h"

namespace Corvane::CameraSystem::Transitions {

/// How far a camera move has come, 0 to 1, with a gentle start and end.
inline float SmoothProgress(float elapsed, float duration) {
    return elapsed >= duration ? 1.0f : Engine::Math::SmoothStep(0.0f, 1.0f, elapsed / duration);
}

} // namespace Corvane::CameraSystem::Transitions
