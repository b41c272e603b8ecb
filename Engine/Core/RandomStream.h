#pragma once

#include "Engine/Core/Vector3.h"

#include <cstdint>
#include <string>

namespace Engine {

/// A sequence of random numbers that is the same for the same seed on every machine.
class RandomStream {
public:
    explicit RandomStream(uint64_t seed = 0) : _state(seed) {}

    uint64_t NextBits();

    /// In 0..1, never 1.
    float Value();
    float Range(float min, float max) { return Math::LerpUnclamped(min, max, Value()); }

    /// Never max; min when the range is empty.
    int Range(int min, int max);

    Vector2 InsideUnitCircle();
    Vector3 InsideUnitSphere();
    Vector3 OnUnitSphere();

    /// 36 characters, lower case, with hyphens.
    std::string NewGuid();

private:
    uint64_t _state;
};

} // namespace Engine
