#pragma once

#include "Scripts/UISystem/SafeArea/SafeArea.h"

namespace UISystem::SafeArea {

/// A safe area that also lifts one of its parts, on the devices that have an inset.
class TopSafeAreaOffset final : public SafeArea {
public:
    Engine::Ref<Engine::RectTransform> safeAreaOffsetTransform;
    float safeAreaOffset = 25.0f; ///< Canvas units.

private:
    void ApplySafeArea(Engine::Rect safeArea) override {
        SafeArea::ApplySafeArea(safeArea);
        safeAreaOffsetTransform->SetAnchoredPosition(safeAreaOffsetTransform->AnchoredPosition() +
                                                     Engine::Vector2::Up * safeAreaOffset);
    }
};

} // namespace UISystem::SafeArea
