/*
 * Draws the lines where triangles cut the water into a square picture about the origin.
 * AddTriangle finds the cut and judges the slope, then DrawSurf writes the red channel and
 * DrawShallows the green one, both through ForTexelsNear. Both only ever raise a value, so the
 * strongest mark wins where several overlap. Nothing is erased, so land that has moved needs a new
 * map.
 */
#include "Content/Sea/ShoreMap.h"

#include <algorithm>
#include <array>
#include <cmath>

using namespace Engine;

namespace Content {

namespace {

constexpr float FinestTexel = 0.6f;
constexpr int LargestSize = 1024;

constexpr float SteepShallowsReach = 14.0f;
constexpr float BeachFlatness = 0.9f;   // The least upward part of a beach's normal.
constexpr float DeepestDraught = 0.45f; // What reaches no deeper than this is afloat.

/// The sea bed is already drawn well enough where its level is within this many units of a shore's.
constexpr float ShallowsTolerance = 1.6f;

uint8_t ToByte(float value) {
    return static_cast<uint8_t>(std::lround(Math::Clamp01(value) * 255.0f));
}

} // namespace

// A half width of 100 needs 200 / 0.6, rounded up to 334 texels. Beyond a half width of about 307
// the size stays at 1024 and the texels grow instead. Each value is made from the ones before it,
// so the members must stay declared in this order.
ShoreMap::ShoreMap(float halfWidth)
    : _halfWidth(halfWidth),
      _size(std::min(Math::CeilToInt(2.0f * halfWidth / FinestTexel), LargestSize)),
      _texelWidth(2.0f * halfWidth / static_cast<float>(_size)),
      _texels({_size, _size}, {0, 0, 0, 255}) {}

int ShoreMap::TexelIndex(float coordinate) const {
    return static_cast<int>(Math::Clamp((coordinate + _halfWidth) / _texelWidth, 0.0f, static_cast<float>(_size - 1)));
}

Color32 ShoreMap::At(Vector2 point) const {
    return _texels.At(TexelIndex(point.x), TexelIndex(point.y));
}

template <class Draw>
void ShoreMap::ForTexelsNear(Vector2 point, float reach, Draw draw) {
    // The outermost texels stay deep: the shader repeats them out to the horizon.
    const auto first = [&](float center) { return std::max(TexelIndex(center - reach), 1); };
    const auto last = [&](float center) { return std::min(TexelIndex(center + reach), _size - 2); };
    const auto centerOf = [&](int index) { return (static_cast<float>(index) + 0.5f) * _texelWidth - _halfWidth; };
    const int firstColumn = first(point.x);
    const int lastColumn = last(point.x);
    for (int row = first(point.y), lastRow = last(point.y); row <= lastRow; ++row) {
        for (int column = firstColumn; column <= lastColumn; ++column) {
            draw(_texels.At(column, row), Vector2{centerOf(column), centerOf(row)});
        }
    }
}

void ShoreMap::AddTriangle(Vector3 a, Vector3 b, Vector3 c) {
    std::array<Vector2, 2> ends;
    size_t count = 0;
    for (const auto& [from, to] : {std::pair(a, b), std::pair(b, c), std::pair(c, a)}) {
        // A corner at exactly y = 0 counts as under water, so a triangle has either no crossing
        // edge or two, and ends cannot overflow. As the two sides differ, the divisor below is not
        // zero: heights 3 and -1 cross at 3 / 4 of the edge.
        if ((from.y > 0.0f) != (to.y > 0.0f)) {
            ends[count++] = Vector3::Lerp(from, to, from.y / (from.y - to.y)).XZ();
        }
    }
    if (count < ends.size()) {
        return;
    }
    const Vector3 normal = Vector3::Cross(b - a, c - a).Normalized();
    DrawSurf(ends[0], ends[1], normal.XZ());
    if (normal.y > BeachFlatness) {
        DrawShallows(ends[0], ShallowsReach);
    } else if (std::min({a.y, b.y, c.y}) < -DeepestDraught) {
        DrawShallows(ends[0], SteepShallowsReach);
    }
}

void ShoreMap::DrawSurf(Vector2 from, Vector2 to, Vector2 seaward) {
    const Vector2 line = to - from;
    // Keeps the division below finite when a triangle touches the water in a single point.
    const float length = std::max(line.Magnitude(), Math::MinLength);
    const Vector2 perLength = line / (length * length);
    ForTexelsNear(from + line * 0.5f, SurfReach + length * 0.5f, [&](Color32& texel, Vector2 point) {
        const float along = Vector2::Dot(point - from, perLength);
        const Vector2 offset = point - Vector2::Lerp(from, to, along);
        const float distance = offset.Magnitude();
        // Counting on below zero just inside the land lets the filtered distance reach zero on the line itself.
        const bool isAshore =
            distance < _texelWidth && along > -0.2f && along < 1.2f && Vector2::Dot(offset, seaward) < 0.0f;
        // On the line itself this gives 8 / 10, or 0.8; it reaches 0 at 8 units out to sea.
        texel.r = std::max(texel.r, ToByte((SurfReach - (isAshore ? -distance : distance)) / (SurfReach + SurfInset)));
    });
}

void ShoreMap::DrawShallows(Vector2 shore, float width) {
    constexpr float fall = 1.0f / ShallowsReach;
    // Skips a disc that would add little. A beach needs (24 - 1.6) / 24, about 0.93, to be there
    // already; a steep shore, whose own peak is 14 / 24, needs about 0.52.
    if (At(shore).g >= ToByte((width - ShallowsTolerance) * fall)) {
        return;
    }
    ForTexelsNear(shore, width, [&](Color32& texel, Vector2 point) {
        texel.g = std::max(texel.g, ToByte((width - Vector2::Distance(point, shore)) * fall));
    });
}

} // namespace Content
