#pragma once

#include "Engine/UI/Anchor.h"
#include "Engine/UI/Insets.h"
#include "Engine/UI/LayoutDriver.h"

namespace Engine {

/// Tells the layout of its parent how to treat this child. Without one, a child keeps its own size.
class LayoutItem final : public Widget {
public:
    bool ignoreLayout = false;

    /// Above 0, its length along a row or column is this share of the room that the others leave.
    float grow = 0.0f;
};

/// Places its children, in sibling order, leaving out the inactive ones. It takes over their anchors and positions,
/// and pays no heed to their scale.
class LayoutGroup : public LayoutDriver {
public:
    Insets padding;

    /// Where the children sit when there is room to spare.
    Vector2 alignment = Anchor::Center;

    /// The room that the children need, padding included.
    virtual Vector2 ContentSize() const = 0;

protected:
    /// Null for a child that is left out.
    static RectTransform* AsItem(Transform& child);

    /// The place is in this rectangle's own space.
    void PlaceItem(RectTransform& item, Rect place) const;
};

} // namespace Engine
