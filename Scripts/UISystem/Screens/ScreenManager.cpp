/*
 * Tracks the scene's screens by concrete type along with the current one, whose parent serves as
 * the canvas for placing widgets over world points. A change starts the new screen's show without
 * waiting for the old one's hide to end.
 */
#include "Scripts/UISystem/Screens/ScreenManager.h"

#include "Engine/Render/Camera.h"
#include "Scripts/Utils/ScreenTools.h"

namespace UISystem::Screens {

using namespace Engine;

void ScreenManager::RegisterScreen(BaseScreen& screen, bool isCurrentScreen) {
    // Keeps the first entry of a class, even if its screen has been destroyed, so ClearScreens has
    // to run before another scene registers the same classes.
    _screens.try_emplace(screen.ConcreteType(), screen);
    if (isCurrentScreen) {
        _currentScreen = screen;
        _canvasTransform = RectTransform::Of(*screen.GetTransform().Parent());
    }
    screen.SetActive(isCurrentScreen);
}

Vector2 ScreenManager::WorldToCanvasPosition(Vector3 worldPosition, Ref<RectTransform> rectTransform) const {
    // Needs a main camera and, when no rectangle is given, a screen that has been registered as
    // current.
    return Utils::ScreenTools::WorldToCanvasPosition(*Camera::Main(), worldPosition,
                                                     rectTransform ? *rectTransform : *_canvasTransform);
}

bool ScreenManager::IsPointOffScreen(Vector2 canvasPosition) const {
    // Positions count from the canvas's centre: on a 1080 x 1920 canvas, x may reach 540 and y 960
    // either way.
    const Vector2 half = _canvasTransform->Size() * 0.5f;
    return std::abs(canvasPosition.x) > half.x || std::abs(canvasPosition.y) > half.y;
}

Ref<BaseScreen> ScreenManager::Find(TypeKey type) const {
    const auto found = _screens.find(type);
    return found != _screens.end() ? found->second : nullptr;
}

void ScreenManager::Change(BaseScreen& screen, const Callback<>& onShowEnd) {
    if (_currentScreen->Active()) {
        _currentScreen->Hide();
        // Raised before the current screen is replaced, so a listener that asks for it still gets
        // the old one. A screen that was already inactive raises nothing.
        OnScreenChange.Raise(*_currentScreen);
    }
    _currentScreen = screen;
    screen.Show(onShowEnd);
}

} // namespace UISystem::Screens
