/*
 * Picks the children that take part in a layout, and pins a child to a given place.
 */
#include "Engine/UI/LayoutGroup.h"

namespace Engine {

RectTransform* LayoutGroup::AsItem(Transform& child) {
    const Ref<LayoutItem> item = child.GetComponent<LayoutItem>();
    const bool isLeftOut = !child.GetGameObject().IsActiveSelf() || (item && item->ignoreLayout);
    return isLeftOut ? nullptr : dynamic_cast<RectTransform*>(&child);
}

void LayoutGroup::PlaceItem(RectTransform& item, Rect place) const {
    const Rect own = GetRectTransform().LocalRect();
    item.SetAnchors(Anchor::TopLeft, Anchor::TopLeft);
    item.SetSize(place.Size());
    // The pivot's point within the place, counted from this rectangle's top left corner, where
    // both anchors now sit.
    item.SetAnchoredPosition(place.Min() + place.Size() * item.Pivot() - Vector2{own.x, own.Max().y});
}

} // namespace Engine
