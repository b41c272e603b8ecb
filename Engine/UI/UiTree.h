#pragma once

#include "Engine/Core/Rect.h"
#include "Engine/Core/Ref.h"

#include <vector>

namespace Engine {

class Canvas;
class Graphic;
class RectTransform;
class Transform;

/// What a rectangle inherits from those above it.
struct UiContext {
    Rect clip; ///< Screen pixels.
    float alpha = 1.0f;
    float saturation = 1.0f;
    bool blocksRaycasts = true;

    /// A pressed control shrinks its picture: a screen point p is drawn at p * pressScale + pressShift.
    float pressScale = 1.0f;
    Vector2 pressShift;
};

struct UiNode {
    RectTransform* rect;
    Graphic* graphic; ///< Null when it has no enabled one.
    UiContext context;
};

/// All that the canvases show, flattened into drawing order: the one walk behind drawing, hit tests and listings.
/// Internal to the engine.
class UiTree {
public:
    void Add(Canvas& canvas);
    void Remove(Canvas& canvas);

    /// Brings the layout up to date first. Back to front; valid until the next call or change of the scene.
    const std::vector<UiNode>& Flatten();

private:
    /// A canvas that is sorted by its own order.
    struct Sheet {
        Canvas* canvas;
        UiContext context;
        size_t begin = 0;
        size_t end = 0;
    };

    void Visit(RectTransform& rect, UiContext context);

    std::vector<Ref<Canvas>> _canvases;
    std::vector<Sheet> _sheets;
    std::vector<UiNode> _walked;
    std::vector<UiNode> _sorted;
};

} // namespace Engine
