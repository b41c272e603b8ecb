/*
 * Evaluates keyed curves and colour gradients. Both look up the neighbouring keys through
 * SegmentAt, which needs a non-empty list in order of time, so each Evaluate deals with the empty
 * case first.
 */
#include "Engine/Core/Curve.h"

#include <algorithm>

namespace Engine {
namespace {

template <class Key>
struct Segment {
    const Key& from;
    const Key& to;
    float t; ///< 0..1 between the two.
};

template <class Key>
Segment<Key> SegmentAt(const std::vector<Key>& keys, float time) {
    const auto next = std::find_if(keys.begin(), keys.end(), [time](const Key& key) { return key.time > time; });
    // Before the first key and after the last, both ends are the same key, which holds the result
    // constant there.
    const Key& from = next == keys.begin() ? *next : *(next - 1);
    const Key& to = next == keys.end() ? keys.back() : *next;
    return {from, to, Math::InverseLerp(from.time, to.time, time)};
}

} // namespace

Curve Curve::Linear(std::initializer_list<Key> keys) {
    Curve curve(keys);
    for (size_t i = 1; i < curve._keys.size(); ++i) {
        Key& from = curve._keys[i - 1];
        Key& to = curve._keys[i];
        // Two keys at the same time get slope 0 instead of a division by zero.
        from.outSlope = to.time > from.time ? (to.value - from.value) / (to.time - from.time) : 0.0f;
        to.inSlope = from.outSlope;
    }
    return curve;
}

float Curve::Evaluate(float time) const {
    if (_keys.empty()) {
        return 0.0f;
    }
    const auto [from, to, t] = SegmentAt(_keys, time);
    // Bends the smooth step to fit the slopes. Linear keys (0, 0) and (2, 4) at time 0.5 have t =
    // 0.25, and 0.625 + 0.375 gives 1, on the straight line.
    const float bulge = t * (1.0f - t) * (from.outSlope * (1.0f - t) - to.inSlope * t) * (to.time - from.time);
    return Math::SmoothStep(from.value, to.value, t) + bulge;
}

Color Gradient::Evaluate(float time) const {
    if (_stops.empty()) {
        return Color::White;
    }
    const auto [from, to, t] = SegmentAt(_stops, time);
    return Color::LerpUnclamped(from.color, to.color, t);
}

} // namespace Engine
