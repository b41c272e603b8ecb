/*
 * Finds what lies under a screen point by walking UiTree's flattened list backwards, since that
 * list runs in drawing order and what is drawn last lies in front. Each query flattens the tree
 * anew, so it answers for the current layout.
 */
#include "Engine/UI/UiHitTest.h"

#include "Engine/UI/Graphic.h"
#include "Engine/UI/UiTree.h"

#include <ranges>

namespace Engine {
namespace {

bool IsHit(const UiNode& node, Vector2 point) {
    if (node.graphic == nullptr || !node.graphic->raycastTarget || !node.context.blocksRaycasts ||
        !node.context.clip.Contains(point)) {
        return false;
    }
    const Rect area = node.graphic->raycastPadding.Shrink(node.rect->LocalRect());
    // A rectangle scaled to nothing has no inverse to take the point through, so it is ruled out
    // first.
    return !node.rect->ScreenRect().IsEmpty() && area.Contains(node.rect->ScreenToLocal(point));
}

} // namespace

Ref<GameObject> UiHitTest::Top(Vector2 screenPoint) {
    for (const UiNode& node : PerRun<UiTree>().Flatten() | std::views::reverse) {
        if (IsHit(node, screenPoint)) {
            return node.rect->GetGameObject();
        }
    }
    return nullptr;
}

void UiHitTest::All(Vector2 screenPoint, std::vector<Ref<GameObject>>& hits) {
    hits.clear();
    for (const UiNode& node : PerRun<UiTree>().Flatten() | std::views::reverse) {
        if (IsHit(node, screenPoint)) {
            hits.emplace_back(node.rect->GetGameObject());
        }
    }
}

} // namespace Engine
