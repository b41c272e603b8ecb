#pragma once

#include "Engine/UI/Control.h"

namespace Engine {

enum class SliderDirection { LeftToRight, BottomToTop };

/// Picks a number by where a finger is along it. The fill and the handle are moved by their anchors, across the
/// whole of their parents; the finger is measured along the handle's parent.
class Slider : public Control, public IDragHandler {
public:
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    SliderDirection direction = SliderDirection::LeftToRight;
    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;

    /// Raised for every change, also one made by code.
    Event<float> OnValueChanged;

    float Value() const { return _value; }
    float NormalizedValue() const { return Math::InverseLerp(minValue, maxValue, _value); }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

private:
    void OnEnable() override { SetValueWithoutNotify(_value); }
    void ShowValue();

    float _value = 0.0f;
};

} // namespace Engine
