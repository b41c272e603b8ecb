/*
 * Works in (along, across) coordinates, so that one calculation serves rows and columns. Sum
 * measures the children that take part; ContentSize reports that measure, and Apply uses it to
 * share out the spare room before placing them one after another.
 */
#include "Engine/UI/LinearLayout.h"

namespace Engine {
namespace {

float GrowOf(const RectTransform& item) {
    const Ref<LayoutItem> settings = item.GetComponent<LayoutItem>();
    return settings ? settings->grow : 0.0f;
}

} // namespace

Vector2 LinearLayout::ContentSize() const {
    const Totals totals = Sum();
    return Orient({totals.fixedLength, totals.thickness}) + padding.Total();
}

LinearLayout::Totals LinearLayout::Sum() const {
    Totals totals;
    float gap = 0.0f;
    for (Transform* child : GetTransform().Children()) {
        if (const RectTransform* const item = AsItem(*child)) {
            const Vector2 size = Orient(item->Size());
            const float grow = GrowOf(*item);
            // The gap is zero before the first item and the spacing before each later one, so
            // three items count two gaps.
            totals.fixedLength += std::exchange(gap, spacing) + (grow > 0.0f ? 0.0f : size.x);
            totals.grow += grow;
            totals.thickness = std::max(totals.thickness, size.y);
        }
    }
    return totals;
}

void LinearLayout::Apply() {
    const Rect inner = padding.Shrink(GetRectTransform().LocalRect());
    const Vector2 room = Orient(inner.Size());

    // Measured from the top left, as the children are read.
    const Vector2 lean = Orient({alignment.x, 1.0f - alignment.y});
    const Totals totals = Sum();
    const float spare = room.x - totals.fixedLength;
    // Growing items take up the spare room themselves, so the line then starts at the edge.
    float along = totals.grow > 0.0f ? 0.0f : spare * lean.x;
    for (Transform* child : GetTransform().Children()) {
        RectTransform* const item = AsItem(*child);
        if (item == nullptr) {
            continue;
        }
        const Vector2 own = Orient(item->Size());
        const float grow = GrowOf(*item);
        // With 90 to spare and shares of 1 and 2, the items get 30 and 60.
        const float length = grow > 0.0f ? std::max(spare, 0.0f) * grow / totals.grow : own.x;
        const float thickness = stretchAcross ? room.y : own.y;

        const Vector2 corner = Orient({along, (room.y - thickness) * lean.y});
        const Vector2 size = Orient({length, thickness});
        // The corner is counted downwards, whereas a rectangle starts at its bottom edge.
        PlaceItem(*item, {inner.x + corner.x, inner.Max().y - corner.y - size.y, size.x, size.y});
        along += length + spacing;
    }
}

} // namespace Engine
