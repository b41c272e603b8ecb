/*
 * Walks an interface part and its children depth first, widening one screen box around each
 * picture that can be seen.
 */
#include "Scripts/UI/ShownBounds.h"

#include "Engine/Scene/Transform.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/RectTransform.h"

#include <algorithm>

namespace Corvane::UI {

using namespace Engine;

namespace {

/// Below this a picture no longer counts as seen.
constexpr float FaintestAlpha = 0.02f;

// Without a box so far, the new one is the result. Otherwise spans of 0 to 10 and 5 to 20 join
// into 0 to 20.
Rect Union(const std::optional<Rect>& a, Rect b) {
    return a ? Rect::FromMinMax({std::min(a->x, b.x), std::min(a->y, b.y)},
                                {std::max(a->Max().x, b.Max().x), std::max(a->Max().y, b.Max().y)})
             : b;
}

} // namespace

void AddShownBounds(const Transform& part, std::optional<Rect>& bounds) {
    const Ref<CanvasGroup> group = part.GetComponent<CanvasGroup>();
    // Leaves out the children too, since they vanish with their parent.
    if (!part.GetGameObject().IsActiveSelf() || part.LocalScale().x <= 0.0f ||
        (group && group->Alpha() < FaintestAlpha)) {
        return;
    }
    // A picture that is off or faint is skipped alone; its children are still visited.
    if (const Ref<Graphic> picture = part.GetComponent<Graphic>();
        picture && picture->IsEnabled() && picture->Alpha() >= FaintestAlpha) {
        bounds = Union(bounds, RectTransform::Of(*picture).ScreenRect());
    }
    for (int i = 0; i < part.ChildCount(); ++i) {
        AddShownBounds(part.Child(i), bounds);
    }
}

} // namespace Corvane::UI
