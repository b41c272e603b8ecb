#pragma once

#include "Engine/Core/Color.h"

#include <initializer_list>
#include <vector>

namespace Engine {

/// A smooth function through keys, constant before the first and after the last. Without keys it is 0.
class Curve {
public:
    struct Key {
        float time = 0.0f;
        float value = 0.0f;
        float inSlope = 0.0f;
        float outSlope = 0.0f;
    };

    Curve() = default;

    /// Keys in order of time.
    Curve(std::initializer_list<Key> keys) : _keys(keys) {}

    static Curve Constant(float value) { return {{0.0f, value}}; }

    /// Straight lines between the keys, whatever slopes they give.
    static Curve Linear(std::initializer_list<Key> keys);

    float Evaluate(float time) const;
    const std::vector<Key>& Keys() const { return _keys; }

private:
    std::vector<Key> _keys;
};

/// Colours along 0..1, blended linearly. Without stops it is white.
class Gradient {
public:
    struct Stop {
        float time = 0.0f;
        Color color;
    };

    Gradient() = default;

    /// Stops in order of time.
    Gradient(std::initializer_list<Stop> stops) : _stops(stops) {}

    Color Evaluate(float time) const;

private:
    std::vector<Stop> _stops;
};

} // namespace Engine
