/*
 * Passes a pointer click on to OnClick only while AcceptsInput holds.
 */
#include "Engine/UI/Button.h"

namespace Engine {

void Button::OnPointerClick(const PointerEvent&) {
    if (AcceptsInput()) {
        OnClick.Raise();
    }
}

} // namespace Engine
