/*
 * Draws everything from one 64-bit state that NextBits advances. The order and number of calls
 * therefore decide each later result, and an added draw shifts all that follow.
 */
#include "Engine/Core/RandomStream.h"

#include <fmt/format.h>

namespace Engine {

uint64_t RandomStream::NextBits() {
    // SplitMix64.
    uint64_t bits = _state += 0x9E3779B97F4A7C15u;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9u;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EBu;
    return bits ^ (bits >> 31);
}

float RandomStream::Value() {
    // Keeps the top 24 bits, as many as a float holds exactly, so the largest result is 1 - 2^-24.
    return static_cast<float>(NextBits() >> 40) * 0x1p-24f;
}

int RandomStream::Range(int min, int max) {
    if (max <= min) {
        return min;
    }
    // Widened before subtracting, since max - min can overflow an int.
    const auto count = static_cast<uint64_t>(int64_t{max} - min);
    return static_cast<int>(min + static_cast<int64_t>(NextBits() % count));
}

Vector2 RandomStream::InsideUnitCircle() {
    // The root spreads points evenly over the area; a plain Value() would crowd them at the
    // centre.
    const float radius = std::sqrt(Value());
    return Vector3::FromYaw(Range(0.0f, 360.0f)).XZ() * radius;
}

Vector3 RandomStream::InsideUnitSphere() {
    const float radius = std::cbrt(Value());
    return OnUnitSphere() * radius;
}

Vector3 RandomStream::OnUnitSphere() {
    const float height = Range(-1.0f, 1.0f);
    // Even heights give an even spread over the sphere; the root is the radius of the circle at
    // that height.
    return (Vector3::FromYaw(Range(0.0f, 360.0f)) * std::sqrt(1.0f - height * height)).WithY(height);
}

std::string RandomStream::NewGuid() {
    const uint64_t high = NextBits();
    const uint64_t low = NextBits();
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:012x}", high >> 32, high >> 16 & 0xFFFF, high & 0xFFF,
                       0x8000 | (low >> 48 & 0x3FFF), low & 0xFFFFFFFFFFFF);
}

} // namespace Engine
