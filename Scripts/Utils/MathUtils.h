#pragma once

#include "Engine/Core/Quaternion.h"

namespace Utils::MathUtils {

/// Turns an arrow that is drawn pointing up to a heading on the sea: about the screen's normal, by the offset less
/// the heading's angle from world forward.
inline Engine::Quaternion WorldXZToUIRotation(Engine::Vector3 direction, float spriteOffsetDeg = 0.0f) {
    return Engine::Quaternion::Euler(0.0f, 0.0f, spriteOffsetDeg - direction.Yaw());
}

} // namespace Utils::MathUtils
