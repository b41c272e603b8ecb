#pragma once

#include "Engine/Core/Rect.h"
#include "Engine/Scene/Transform.h"

#include <array>

namespace Engine {

/// The transform of everything in the interface: a rectangle tied to its parent's by two anchors. Sizes are canvas
/// units, y is up, and the local origin is the pivot. World space is screen pixels, so a world position is also a
/// screen point. Children of a rectangle are rectangles. Every setter takes effect at once.
class RectTransform final : public Transform {
public:
    /// The object's rectangle. Throws when it has a plain transform; see GameObject::UseTransform.
    static RectTransform& Of(const GameObject& object);
    static RectTransform& Of(const Component& component) { return Of(component.GetGameObject()); }

    /// A new child, centred, 100 x 100.
    RectTransform& CreateChild(std::string name) { return Of(GetGameObject().CreateChild(std::move(name))); }

    /// Adds a component to this rectangle's object.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        return GetGameObject().AddComponent<T>(std::forward<Args>(args)...);
    }

    /// Null when the parent is not a rectangle.
    RectTransform* ParentRect() const;

    /// Anchors are fractions of the parent's rectangle, the pivot of its own.
    Vector2 AnchorMin() const { return _anchorMin; }
    Vector2 AnchorMax() const { return _anchorMax; }
    Vector2 Pivot() const { return _pivot; }
    void SetAnchorMin(Vector2 anchor) { SetAnchors(anchor, _anchorMax); }
    void SetAnchorMax(Vector2 anchor) { SetAnchors(_anchorMin, anchor); }
    void SetAnchors(Vector2 min, Vector2 max);
    void SetPivot(Vector2 pivot);

    /// From the anchors to the pivot.
    Vector2 AnchoredPosition() const { return _anchoredPosition; }
    void SetAnchoredPosition(Vector2 position);

    /// How much larger it is than the box between its anchors.
    Vector2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vector2 sizeDelta);

    /// From the lower anchor to the bottom-left corner, and from the upper anchor to the top-right corner.
    Vector2 OffsetMin() const { return _anchoredPosition - _sizeDelta * _pivot; }
    Vector2 OffsetMax() const { return OffsetMin() + _sizeDelta; }
    void SetOffsetMin(Vector2 offset) { SetOffsets(offset, OffsetMax()); }
    void SetOffsetMax(Vector2 offset) { SetOffsets(OffsetMin(), offset); }
    void SetOffsets(Vector2 min, Vector2 max);

    /// The size it ends up with, whatever the anchors.
    Vector2 Size() const { return _rect.Size(); }
    void SetSize(Vector2 size);
    void SetWidth(float width) { SetSize({width, _rect.height}); }
    void SetHeight(float height) { SetSize({_rect.width, height}); }

    /// In its own space.
    Rect LocalRect() const { return _rect; }

    /// Bottom left, top left, top right, bottom right.
    std::array<Vector3, 4> WorldCorners() const;

    /// The upright box around its corners, in screen pixels.
    Rect ScreenRect() const;
    Vector2 ScreenToLocal(Vector2 screenPoint) const;

    /// False while it is scaled to nothing.
    bool ContainsScreenPoint(Vector2 screenPoint) const;

    /// Brings every layout and fitter from here down up to date now, rather than late in the frame.
    void RebuildLayout();

private:
    void OnEnable() override { InvalidateParentLayout(); }
    void OnDisable() override { InvalidateParentLayout(); }
    void HandleLocalPositionSet() override;
    void HandleParentChanged(Keep keep) override;
    void HandleChildrenRearranged() override;
    void PrepareChild(GameObject& child) override;

    /// The box between the anchors, in the parent's space.
    Rect AnchorBox() const;
    void Refresh();
    void InvalidateParentLayout() const;

    Vector2 _anchorMin{0.5f, 0.5f};
    Vector2 _anchorMax{0.5f, 0.5f};
    Vector2 _pivot{0.5f, 0.5f};
    Vector2 _anchoredPosition;
    Vector2 _sizeDelta{100.0f, 100.0f};
    Rect _rect{-50.0f, -50.0f, 100.0f, 100.0f};
};

} // namespace Engine
