/*
 * Turns the safe area from pixels into anchors between 0 and 1 and gives them to the panel, on
 * waking or at the first SetActive, whichever comes first.
 */
#include "Scripts/UISystem/SafeArea/SafeArea.h"

#include "Engine/Scene/Screen.h"

namespace UISystem::SafeArea {

using namespace Engine;

void SafeArea::SetActive(bool isActive) {
    Initialize();
    GetGameObject().SetActive(isActive);
}

void SafeArea::Initialize() {
    if (std::exchange(_isInitialized, true)) {
        return;
    }
    const Rect area = Screen::SafeArea();
    const Vector2Int size{Math::TruncateToInt(area.width), Math::TruncateToInt(area.height)};
    // A corner at the origin and a size equal to the screen's in whole pixels mean that there is
    // nothing to fit.
    if (area.Min().Normalized() != Vector2::Zero || size != Screen::Size()) {
        ApplySafeArea(area);
    }
}

void SafeArea::ApplySafeArea(Rect safeArea) {
    const Vector2 perPixel{1.0f / static_cast<float>(Screen::Width()), 1.0f / static_cast<float>(Screen::Height())};
    const Vector2 lift{0.0f, HasTopSafeAreaInset(safeArea) ? safeAreaTopOffset : 0.0f};
    // On a 1000 x 2000 screen with a safe area from y 0 to 1900 and an offset of 40, the anchors
    // run from 0.02 to 0.95 in height.
    Panel().SetAnchors((safeArea.Min() + lift) * perPixel, safeArea.Max() * perPixel);
}

bool SafeArea::HasTopSafeAreaInset(Rect safeArea) {
    // Half a pixel of tolerance keeps rounding from passing for an inset.
    return static_cast<float>(Screen::Height()) - safeArea.Max().y > 0.5f;
}

} // namespace UISystem::SafeArea
