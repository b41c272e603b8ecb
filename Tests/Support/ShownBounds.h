#pragma once

#include "Engine/Core/Rect.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/RectTransform.h"

#include <optional>

namespace Tests {

/// What a widget draws, in screen pixels: the box around its active pictures and texts, or its own rectangle when it
/// draws nothing.
inline Engine::Rect ShownBounds(const Engine::RectTransform& widget) {
    std::optional<Engine::Rect> covered;
    for (const Engine::Ref<Engine::Graphic>& part : widget.GetGameObject().GetComponentsInChildren<Engine::Graphic>()) {
        const Engine::Rect seen = Engine::RectTransform::Of(*part).ScreenRect();
        covered = covered ? Engine::Rect::FromMinMax(
                                {std::min(covered->x, seen.x), std::min(covered->y, seen.y)},
                                {std::max(covered->Max().x, seen.Max().x), std::max(covered->Max().y, seen.Max().y)})
                          : seen;
    }
    return covered.value_or(widget.ScreenRect());
}

} // namespace Tests
