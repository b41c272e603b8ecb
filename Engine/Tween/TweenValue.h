#pragma once

#include "Engine/Core/Color.h"
#include "Engine/Core/Vector3.h"

#include <array>
#include <cstdint>

namespace Engine::Detail {

/// Any value that can be tweened, as up to four numbers. Doubles, so that a count of coins stays exact.
using TweenValue = std::array<double, 4>;

inline TweenValue Pack(float value) {
    return {value};
}
inline TweenValue Pack(int value) {
    return {static_cast<double>(value)};
}
inline TweenValue Pack(Vector2 value) {
    return {value.x, value.y};
}
inline TweenValue Pack(Vector3 value) {
    return {value.x, value.y, value.z};
}
inline TweenValue Pack(Color value) {
    return {value.r, value.g, value.b, value.a};
}

template <class T>
T Unpack(const TweenValue& value) {
    const auto at = [&](size_t index) { return static_cast<float>(value[index]); };
    if constexpr (std::is_same_v<T, int>) {
        return Math::RoundToInt(value[0]);
    } else if constexpr (std::is_same_v<T, float>) {
        return at(0);
    } else if constexpr (std::is_same_v<T, Vector2>) {
        return {at(0), at(1)};
    } else if constexpr (std::is_same_v<T, Vector3>) {
        return {at(0), at(1), at(2)};
    } else {
        return {at(0), at(1), at(2), at(3)};
    }
}

} // namespace Engine::Detail
