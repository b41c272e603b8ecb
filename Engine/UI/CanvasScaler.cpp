/*
 * Refits the rectangle on waking and at each Input::OnUpdated, with one uniform scale for both
 * axes.
 */
#include "Engine/UI/CanvasScaler.h"

#include "Engine/Input/Input.h"
#include "Engine/Scene/Screen.h"

namespace Engine {

void CanvasScaler::FitScreen() {
    const Vector2 screen{static_cast<float>(std::max(Screen::Width(), 1)), static_cast<float>(Screen::Height())};
    // With the default reference width, a 768 by 1024 screen gives 768 / 1536 = 0.5 and a height
    // of 2048 units.
    const float scale = screen.x / referenceWidth;
    RectTransform& rect = GetRectTransform();
    rect.SetSizeDelta({referenceWidth, screen.y / scale});
    rect.SetLocalScale(Vector3::One * scale);
    rect.SetAnchoredPosition(screen * rect.Pivot());
}

void CanvasScaler::Awake() {
    FitScreen();
    Input::OnUpdated().Add(this, &CanvasScaler::FitScreen);
}

} // namespace Engine
