/*
 * Walks a smooth curve by distance rather than by curve parameter. BeginAt must run before At: it
 * puts the start in front and fills a table of running lengths, sampled along the curve. At looks
 * a distance up in that table and turns it back into a position between two samples.
 */
#include "Engine/Tween/TweenPath.h"

#include <algorithm>
#include <stdexcept>

namespace Engine::Detail {

TweenPath::TweenPath(std::span<const Vector3> points) : _count(static_cast<int>(points.size())) {
    // One slot stays free for the start that BeginAt may insert, so eight slots take seven points.
    if (_count >= MaxPoints) {
        throw std::length_error("A path tween has too many points");
    }
    std::ranges::copy(points, _points.begin());
}

void TweenPath::BeginAt(Vector3 start) {
    constexpr float SamePlace = 1e-3f;
    if (_count == 0 || Vector3::Distance(start, _points[0]) > SamePlace) {
        std::shift_right(_points.begin(), _points.end(), 1);
        _points[0] = start;
        ++_count;
    }
    Vector3 previous = _points[0];
    for (int sample = 1; sample <= LastSample(); ++sample) {
        const Vector3 point = AtSample(static_cast<float>(sample));
        _distances[sample] = _distances[sample - 1] + Vector3::Distance(previous, point);
        previous = point;
    }
}

Vector3 TweenPath::At(float share) const {
    const float distance = Math::Clamp01(share) * _distances[LastSample()];
    for (int sample = 0; sample < LastSample(); ++sample) {
        // The strict comparison skips samples of no length, so InverseLerp gets a real interval.
        // With distances 0, 2, 6, a distance of 3 gives sample 1.25. The full length falls through
        // to the exact last point.
        if (distance < _distances[sample + 1]) {
            return AtSample(static_cast<float>(sample) +
                            Math::InverseLerp(_distances[sample], _distances[sample + 1], distance));
        }
    }
    return _points[_count - 1];
}

Vector3 TweenPath::Point(int index) const {
    if (index < 0) {
        return _points[0] * 2.0f - _points[1];
    }
    return index < _count ? _points[index] : _points[_count - 1] * 2.0f - _points[_count - 2];
}

Vector3 TweenPath::AtSample(float sample) const {
    // The last sample belongs to the last span at t = 1: with 3 points, sample 20 gives span 1,
    // not 2.
    const int span = std::min(static_cast<int>(sample) / SamplesPerSpan, _count - 2);
    const float t = sample / SamplesPerSpan - static_cast<float>(span);
    const Vector3 a = Point(span - 1);
    const Vector3 b = Point(span);
    const Vector3 c = Point(span + 1);
    const Vector3 d = Point(span + 2);
    return b + 0.5f * t * (c - a + t * (2.0f * a - 5.0f * b + 4.0f * c - d + t * (3.0f * (b - c) + d - a)));
}

} // namespace Engine::Detail
