#pragma once

#include "Engine/Core/Vector3.h"

#include <array>
#include <span>

namespace Engine::Detail {

/// A Catmull-Rom curve through a few points, walked at an even pace.
class TweenPath {
public:
    /// Throws when there are too many.
    explicit TweenPath(std::span<const Vector3> points);

    /// Joins the start to the first point, unless it is already there, and measures the curve.
    void BeginAt(Vector3 start);

    /// The point at this share (0..1) of the length.
    Vector3 At(float share) const;

private:
    static constexpr int MaxPoints = 8;
    static constexpr int SamplesPerSpan = 10;

    /// Beyond either end, the mirror image of the neighbour.
    Vector3 Point(int index) const;
    Vector3 AtSample(float sample) const;
    int LastSample() const { return (_count - 1) * SamplesPerSpan; }

    std::array<Vector3, MaxPoints> _points;
    std::array<float, (MaxPoints - 1) * SamplesPerSpan + 1> _distances{}; ///< From the start to each sample.
    int _count;
};

} // namespace Engine::Detail
