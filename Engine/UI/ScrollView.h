#pragma once

#include "Engine/UI/PointerHandlers.h"
#include "Engine/UI/Widget.h"

namespace Engine {

/// Lets a finger slide a large rectangle behind a small one. The content glides on when let go, and springs back
/// from beyond its ends, in unscaled time. Content smaller than the viewport rests at the top left.
class ScrollView : public Widget, public IDragHandler {
public:
    Ref<RectTransform> viewport; ///< Usually has a RectClip.
    Ref<RectTransform> content;  ///< A child of the viewport.
    Ref<RectTransform> thumb;    ///< Shows the vertical position along its parent. May be absent.
    bool horizontal = false;
    bool vertical = true;

    /// Raised with the normalised position, late in every frame in which the content has moved.
    Event<Vector2> OnValueChanged;

    /// 0 shows the left or the bottom end of the content, 1 the right or the top.
    Vector2 NormalizedPosition() const;
    void SetNormalizedPosition(Vector2 position);
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    void SetVerticalNormalizedPosition(float position) { SetNormalizedPosition({NormalizedPosition().x, position}); }

    bool IsDragging() const { return _isDragging; }
    void StopMovement() { _velocity = Vector2::Zero; }

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

private:
    void OnDisable() override;
    void LateUpdate() override;

    /// The anchored positions that the content may rest at.
    Rect Travel() const;
    void MoveContent(Vector2 position);
    void Glide(float seconds);
    void ShowThumb();

    Vector2 _velocity; ///< Canvas units per second.
    Vector2 _grabOffset;
    Vector2 _lastPosition;
    bool _isDragging = false;
};

} // namespace Engine
