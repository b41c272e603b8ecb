#pragma once

#include "Engine/UI/Widget.h"

namespace Engine {

/// Makes its rectangle cover the screen at a fixed width in canvas units; the height follows the screen's shape.
class CanvasScaler final : public Widget {
public:
    float referenceWidth = 1536.0f;

    /// Done on waking and whenever the screen changes; a builder may ask for it sooner.
    void FitScreen();

private:
    void Awake() override;
};

} // namespace Engine
