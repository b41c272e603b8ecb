/*
 * Derives a rectangle from its parent's rectangle, the anchors, the pivot, the anchored position
 * and the size delta. Setters store these inputs and end in Refresh, which computes the local
 * position and the cached rectangle; a changed rectangle is passed on to the child rectangles and
 * reported to the layouts on this object and its parent. A local position set directly is turned
 * back into an anchored position, so that the two agree.
 */
#include "Engine/UI/RectTransform.h"

#include "Engine/UI/LayoutDriver.h"

namespace Engine {
namespace {

/// Rounding must not keep two layouts correcting each other for ever.
constexpr float SizeTolerance = 0.01f;

void InvalidateBranch(const Transform& branch) {
    for (const Transform* child : branch.Children()) {
        InvalidateBranch(*child);
    }
    LayoutDriver::InvalidateOn(branch.GetGameObject());
}

} // namespace

RectTransform& RectTransform::Of(const GameObject& object) {
    auto* const rect = dynamic_cast<RectTransform*>(&object.GetTransform());
    if (rect == nullptr) {
        throw std::logic_error("'" + object.Path() + "' is not a rectangle of the interface");
    }
    return *rect;
}

RectTransform* RectTransform::ParentRect() const {
    return dynamic_cast<RectTransform*>(Parent().Get());
}

// Position and size delta keep their numbers, so the rectangle itself changes: in a parent 400
// wide, a width of 100 becomes 500 when the anchors go from the centre to both edges.
void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    _anchorMin = min;
    _anchorMax = max;
    Refresh();
}

void RectTransform::SetPivot(Vector2 pivot) {
    _pivot = pivot;
    Refresh();
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
    _anchoredPosition = position;
    Refresh();
}

void RectTransform::SetSizeDelta(Vector2 sizeDelta) {
    _sizeDelta = sizeDelta;
    Refresh();
}

void RectTransform::SetOffsets(Vector2 min, Vector2 max) {
    // Stored directly, so that only the position setter refreshes. Offsets of 10 and 110 with a
    // pivot of 0.5 give a size delta of 100 and a position of 60.
    _sizeDelta = max - min;
    SetAnchoredPosition(min + _sizeDelta * _pivot);
}

void RectTransform::SetSize(Vector2 size) {
    if (Vector2::Distance(size, Size()) > SizeTolerance) {
        SetSizeDelta(size - AnchorBox().Size());
    }
}

std::array<Vector3, 4> RectTransform::WorldCorners() const {
    const Vector2 min = _rect.Min();
    const Vector2 max = _rect.Max();
    return {TransformPoint({min.x, min.y}), TransformPoint({min.x, max.y}), TransformPoint({max.x, max.y}),
            TransformPoint({max.x, min.y})};
}

Rect RectTransform::ScreenRect() const {
    const auto [a, b, c, d] = WorldCorners();
    return Rect::FromMinMax(Vector3::Min(Vector3::Min(a, b), Vector3::Min(c, d)).XY(),
                            Vector3::Max(Vector3::Max(a, b), Vector3::Max(c, d)).XY());
}

Vector2 RectTransform::ScreenToLocal(Vector2 screenPoint) const {
    return InverseTransformPoint(Vector3::FromXY(screenPoint, Position().z)).XY();
}

bool RectTransform::ContainsScreenPoint(Vector2 screenPoint) const {
    // A scale of zero has no inverse, so it is ruled out before the point is converted.
    return WorldScale().x != 0.0f && WorldScale().y != 0.0f && _rect.Contains(ScreenToLocal(screenPoint));
}

void RectTransform::RebuildLayout() {
    InvalidateBranch(*this);
    LayoutDriver::UpdateAll();
}

void RectTransform::HandleLocalPositionSet() {
    const Rect box = AnchorBox();
    // Solves the position formula in Refresh for the anchored position.
    _anchoredPosition = LocalPosition().XY() - (box.Min() + box.Size() * _pivot);
}

void RectTransform::HandleParentChanged(Keep keep) {
    // To keep the pose, size delta and anchored position are worked out anew against the new
    // parent's anchor box. Otherwise they keep their numbers, and the rectangle follows the new
    // parent.
    if (keep == Keep::WorldPose) {
        _sizeDelta = Size() - AnchorBox().Size();
        HandleLocalPositionSet();
    }
    Refresh();
    // Refresh reports nothing when the rectangle stays the same, yet the new parent has one more
    // child to lay out.
    InvalidateParentLayout();
}

void RectTransform::HandleChildrenRearranged() {
    LayoutDriver::InvalidateOn(GetGameObject());
}
void RectTransform::PrepareChild(GameObject& child) {
    child.UseTransform<RectTransform>();
}

Rect RectTransform::AnchorBox() const {
    const RectTransform* const parent = ParentRect();
    // Without a parent rectangle the box is empty, so the size is the size delta alone.
    const Rect outer = parent != nullptr ? parent->_rect : Rect{};
    return Rect::FromMinMax(outer.Min() + outer.Size() * _anchorMin, outer.Min() + outer.Size() * _anchorMax);
}

void RectTransform::Refresh() {
    const Rect box = AnchorBox();
    StoreLocalPosition(Vector3::FromXY(box.Min() + box.Size() * _pivot + _anchoredPosition, LocalPosition().z));

    const Vector2 size = box.Size() + _sizeDelta;
    const Rect rect{-size.x * _pivot.x, -size.y * _pivot.y, size.x, size.y};
    // Children depend on this rectangle and not on its position, so a mere move stops here.
    if (std::exchange(_rect, rect) == rect) {
        return;
    }
    for (Transform* child : Children()) {
        if (auto* const childRect = dynamic_cast<RectTransform*>(child)) {
            childRect->Refresh();
        }
    }
    LayoutDriver::InvalidateOn(GetGameObject());
    InvalidateParentLayout();
}

void RectTransform::InvalidateParentLayout() const {
    if (const Ref<Transform> parent = Parent()) {
        LayoutDriver::InvalidateOn(parent->GetGameObject());
    }
}

} // namespace Engine
