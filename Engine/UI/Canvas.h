#pragma once

#include "Engine/UI/Widget.h"

namespace Engine {

/// Shows the rectangles below it over the game's picture, parents first and siblings in order. Disabling a canvas
/// hides all below it, and lets touches through, without deactivating anything. Canvases nest; the outermost is
/// sized by a CanvasScaler.
class Canvas final : public Widget {
public:
    /// Whether a nested canvas leaves its place among its siblings, and any clipping, to be sorted like an outermost
    /// one.
    bool overrideSorting = false;

    /// Higher is drawn later and touched first.
    int sortingOrder = 0;

private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Engine
