/*
 * Turns a finger's place along the track into a value, and the value into anchors for the fill and
 * the handle. Presses and drags go through SetValue, which raises the event; storing, limiting and
 * showing happen in SetValueWithoutNotify.
 */
#include "Engine/UI/Slider.h"

namespace Engine {

void Slider::SetValue(float value) {
    const float before = _value;
    SetValueWithoutNotify(value);
    // Compared after rounding and clamping, so a drag within the same step raises nothing.
    if (_value != before) {
        OnValueChanged.Raise(_value);
    }
}

void Slider::SetValueWithoutNotify(float value) {
    // The limits come last and win over rounding: with a maximum of 2.5, 2.7 rounds to 3 and
    // becomes 2.5.
    _value = Math::Clamp(wholeNumbers ? Math::Round(value) : value, minValue, maxValue);
    ShowValue();
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Control::OnPointerDown(event);
    OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (!AcceptsInput()) {
        return;
    }
    const RectTransform& track = handleRect ? *handleRect->ParentRect() : GetRectTransform();
    const Rect span = track.LocalRect();
    const Vector2 point = track.ScreenToLocal(event.position);
    const float along = direction == SliderDirection::LeftToRight ? Math::InverseLerp(span.x, span.Max().x, point.x)
                                                                  : Math::InverseLerp(span.y, span.Max().y, point.y);
    SetValue(Math::Lerp(minValue, maxValue, along));
}

void Slider::ShowValue() {
    const float along = NormalizedValue();
    const auto at = [&](float across) {
        return direction == SliderDirection::LeftToRight ? Vector2{along, across} : Vector2{across, along};
    };
    if (fillRect) {
        fillRect->SetAnchors(Vector2::Zero, at(1.0f));
    }
    if (handleRect) {
        // Both anchors share one point, so the handle moves without being stretched.
        handleRect->SetAnchors(at(0.5f), at(0.5f));
    }
}

} // namespace Engine
