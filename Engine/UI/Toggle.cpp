/*
 * Flips a switch on each accepted tap and shows the view that belongs to its state; SetIsOn stays
 * silent when nothing changes.
 */
#include "Engine/UI/Toggle.h"

namespace Engine {

void Toggle::SetIsOn(bool isOn) {
    if (isOn != _isOn) {
        SetIsOnWithoutNotify(isOn);
        // Raised last, so a listener already finds the new state and views.
        OnValueChanged.Raise(isOn);
    }
}

void Toggle::SetIsOnWithoutNotify(bool isOn) {
    _isOn = isOn;
    if (onView) {
        onView->SetActive(isOn);
    }
    if (offView) {
        offView->SetActive(!isOn);
    }
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (AcceptsInput()) {
        SetIsOn(!_isOn);
    }
}

} // namespace Engine
