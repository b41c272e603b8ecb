/*
 * Subtracts a direction's yaw from the sprite's offset, so yaw 90 gives z -90.
 */
#include "Scripts/Utils/MathUtils.h"

namespace Utils::MathUtils {

using namespace Engine;

Quaternion WorldXZToUIRotation(Vector3 direction, float spriteOffsetDeg) {
    return Quaternion::Euler(0.0f, 0.0f, spriteOffsetDeg - direction.Yaw());
}

} // namespace Utils::MathUtils
