/*
 * Squares a float by one multiplication, usable in constant expressions.
 */
#pragma once

namespace FloatExtensions {

constexpr float GetSqr(float value) {
    return value * value;
}

} // namespace FloatExtensions
