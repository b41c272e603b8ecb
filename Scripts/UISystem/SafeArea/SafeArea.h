#pragma once

#include "Engine/UI/Widget.h"

namespace UISystem::SafeArea {

/// Fits its panel, once, to the part of the screen that no notch hides.
class SafeArea : public Engine::Widget {
public:
    float safeAreaTopOffset = 0.0f; ///< Pixels that the bottom edge rises by on a device with an inset at the top.

    Engine::RectTransform& Panel() const { return GetRectTransform(); }
    bool Active() const { return GetGameObject().IsActiveSelf(); }
    void SetActive(bool isActive);

protected:
    void Awake() override { Initialize(); }

    /// Called only when the safe area, in pixels, is less than the screen.
    virtual void ApplySafeArea(Engine::Rect safeArea);

private:
    void Initialize();
    static bool HasTopSafeAreaInset(Engine::Rect safeArea);

    bool _isInitialized = false;
};

} // namespace UISystem::SafeArea
