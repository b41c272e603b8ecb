#pragma once

#include "Engine/UI/Control.h"

namespace Engine {

/// A switch that a tap turns on and off.
class Toggle : public Control, public IPointerClickHandler {
public:
    /// Each is active only in its state. Either may be absent.
    Ref<GameObject> onView;
    Ref<GameObject> offView;

    /// Raised for every change, also one made by code.
    Event<bool> OnValueChanged;

    Toggle() { pressedScale = 0.95f; }

    bool IsOn() const { return _isOn; }
    void SetIsOn(bool isOn);
    void SetIsOnWithoutNotify(bool isOn);

    void OnPointerClick(const PointerEvent& event) override;

private:
    void OnEnable() override { SetIsOnWithoutNotify(_isOn); }

    bool _isOn = false;
};

} // namespace Engine
