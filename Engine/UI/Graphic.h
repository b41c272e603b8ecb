#pragma once

#include "Engine/Core/Color.h"
#include "Engine/UI/Insets.h"
#include "Engine/UI/Widget.h"

namespace Engine {

class UiPainter;

/// Something that a canvas draws and that a touch can hit. A disabled one does neither.
class Graphic : public Widget {
public:
    /// Whether it stops a touch, which then goes to the nearest handler from its object upwards.
    bool raycastTarget = false;

    /// Shrinks the area that can be hit; negative values let a small picture take a whole fingertip.
    Insets raycastPadding;

    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    float Alpha() const { return _color.a; }
    void SetAlpha(float alpha) { _color.a = alpha; }

    /// Adds its shapes, in its rectangle's own space.
    virtual void Paint(UiPainter& painter) = 0;

private:
    Color _color = Color::White;
};

/// Takes touches and draws nothing.
class TouchArea final : public Graphic {
public:
    TouchArea() { raycastTarget = true; }
    void Paint(UiPainter&) override {}
};

} // namespace Engine
