#pragma once

#include "Engine/UI/Control.h"

namespace Engine {

/// Sinks under a finger, and tells its listeners when the finger is lifted over it.
class Button : public Control, public IPointerClickHandler {
public:
    Event<> OnClick;

    Button() { pressedScale = 0.93f; }

    void OnPointerClick(const PointerEvent& event) override;
};

} // namespace Engine
