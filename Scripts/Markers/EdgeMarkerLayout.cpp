/*
 * Treats the border of the frame as a single distance, so that sliding a marker round corners is
 * plain addition. Place converts a blocked position into that distance, tries steps to both sides
 * and converts each back into a point. Successive calls share the taken list, which is how earlier
 * items keep later ones away.
 */
#include "Scripts/Markers/EdgeMarkerLayout.h"

#include "Engine/Core/Math.h"

#include <algorithm>
#include <cmath>

namespace Corvane::Markers {

using namespace Engine;

namespace {

/// Fine enough that a marker settles beside what it meets rather than far from it.
constexpr float SearchStep = 8.0f;

// The footprint's x and y are offsets from the position: {-10, -10, 20, 20} at (100, 0) covers x
// from 90 to 110.
Rect Around(Vector2 position, Rect footprint) {
    return {position.x + footprint.x, position.y + footprint.y, footprint.width, footprint.height};
}

Rect Grown(Rect rect, float by) {
    return {rect.x - by, rect.y - by, rect.width + 2.0f * by, rect.height + 2.0f * by};
}

} // namespace

// On a 100 by 50 frame at the origin, (100, 20) gives 120, (30, 50) gives 220 and (0, 10) gives
// 290. Other points go to their nearest side, and at a tie the first one tested wins.
float EdgeMarkerLayout::ToEdge(Vector2 point) const {
    const Vector2 min = _frame.Min();
    const Vector2 max = _frame.Max();
    const Vector2 p{Math::Clamp(point.x, min.x, max.x), Math::Clamp(point.y, min.y, max.y)};
    const float toBottom = p.y - min.y;
    const float toRight = max.x - p.x;
    const float toTop = max.y - p.y;
    const float toLeft = p.x - min.x;
    const float nearest = std::min({toBottom, toRight, toTop, toLeft});
    if (nearest == toBottom) {
        return p.x - min.x;
    }
    if (nearest == toRight) {
        return _frame.width + (p.y - min.y);
    }
    if (nearest == toTop) {
        return _frame.width + _frame.height + (max.x - p.x);
    }
    return 2.0f * _frame.width + _frame.height + (max.y - p.y);
}

Vector2 EdgeMarkerLayout::FromEdge(float along) const {
    const float perimeter = Perimeter();
    // fmod keeps the sign of its input, so -10 on a perimeter of 300 needs the addition below to
    // become 290. The perimeter must not be zero, which Place checks beforehand.
    float s = std::fmod(along, perimeter);
    if (s < 0.0f) {
        s += perimeter;
    }
    const Vector2 min = _frame.Min();
    const Vector2 max = _frame.Max();
    if (s <= _frame.width) {
        return {min.x + s, min.y};
    }
    s -= _frame.width;
    if (s <= _frame.height) {
        return {max.x, min.y + s};
    }
    s -= _frame.height;
    if (s <= _frame.width) {
        return {max.x - s, max.y};
    }
    s -= _frame.width;
    return {min.x, max.y - s};
}

Vector2 EdgeMarkerLayout::Place(const Item& item, std::vector<Rect>& taken) const {
    const auto isFree = [&](Rect covered) {
        // Only the candidate is grown, and taken holds bare rectangles, so neighbours end up one
        // gap apart and not two.
        const Rect spaced = Grown(covered, _gap);
        return std::ranges::none_of(taken, [&](const Rect& other) { return spaced.Overlaps(other); });
    };
    const float perimeter = Perimeter();
    Vector2 position = item.position;
    if (perimeter > 0.0f && !isFree(Around(position, item.footprint))) {
        const float start = ToEdge(position);
        // Half the perimeter each way covers the whole edge. Offsets grow from zero, so the first
        // free place found is the nearest to within one step, and forward wins a tie.
        for (float offset = 0.0f; offset <= perimeter * 0.5f; offset += SearchStep) {
            if (const Vector2 forward = FromEdge(start + offset); isFree(Around(forward, item.footprint))) {
                position = forward;
                break;
            }
            if (const Vector2 backward = FromEdge(start - offset); isFree(Around(backward, item.footprint))) {
                position = backward;
                break;
            }
        }
    }
    // Recorded even when no free place was found, so later items still avoid this one.
    taken.push_back(Around(position, item.footprint));
    return position;
}

} // namespace Corvane::Markers
