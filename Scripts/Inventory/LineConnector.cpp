/*
 * Stretches and turns one UI rectangle into a line between two points, after bringing both into
 * the space of its parent.
 */
#include "Scripts/Inventory/LineConnector.h"

#include "Engine/UI/CanvasGroup.h"
#include "Scripts/UISystem/Screens/ScreenManager.h"

namespace Corvane::Inventory {

using namespace Engine;

void LineConnector::Sync(Vector3 from, Vector2 target) {
    const bool isOnScreen = !_screenManager->IsPointOffScreen(target);
    canvasGroup->SetAlpha(isOnScreen ? 1.0f : 0.0f);
    // The old size and place stay as they were, unseen at zero alpha, until the target is on the
    // screen again.
    if (!isOnScreen) {
        return;
    }
    // The container keeps to the safe area, so its centre need not be the canvas's.
    RectTransform& rect = GetRectTransform();
    const Transform& container = *rect.Parent();
    const Vector3 start = container.InverseTransformPoint(from);
    const Vector3 end =
        container.InverseTransformPoint(_screenManager->CanvasTransform()->TransformPoint(Vector3::FromXY(target)));
    // Both ends are local to the container here, so the length serves directly as a height: a span
    // of (3, 4) gives 5.
    const Vector2 span = (end - start).XY();
    rect.SetHeight(span.Magnitude());
    rect.SetLocalPosition(start);
    rect.SetLocalEulerAngles({0.0f, 0.0f, Vector2::SignedAngle(Vector2::Up, span)});
}

} // namespace Corvane::Inventory
