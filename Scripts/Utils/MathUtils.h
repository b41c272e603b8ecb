#pragma once

#include "Engine/Core/Quaternion.h"

namespace Utils::MathUtils {

/// Turns an arrow that is drawn pointing up to a heading on the sea.
Engine::Quaternion WorldXZToUIRotation(Engine::Vector3 direction, float spriteOffsetDeg = 0.0f);

} // namespace Utils::MathUtils
