#pragma once

#include "Engine/Core/DataAsset.h"
#include "Scripts/UISystem/Screens/BaseScreen.h"

#include <unordered_map>

namespace UISystem::Screens {

/// Knows the current scene's screens, one of each class, and the canvas on which widgets follow the world.
class ScreenManager final : public Engine::DataAsset {
public:
    /// Gives the screen that is being left.
    Engine::Event<BaseScreen&> OnScreenChange;

    /// Shows the current screen and hides any other.
    void RegisterScreen(BaseScreen& screen, bool isCurrentScreen);
    void ClearScreens() { _screens.clear(); }

    template <class T>
    Engine::Ref<T> GetScreen() const {
        return Find(Engine::TypeKeyOf<T>).template As<T>();
    }

    /// Empty, and without effect, when there is no such screen or the current one is in a transition.
    template <class T>
    Engine::Ref<T> ChangeScreen(const Engine::Callback<T&>& onShowEnd = {}) {
        const Engine::Ref<T> screen = GetScreen<T>();
        if (!screen || !_currentScreen || _currentScreen->InTransition()) {
            return nullptr;
        }
        Change(*screen, {screen, [screen, onShowEnd] { onShowEnd(*screen); }});
        return screen;
    }

    Engine::Ref<BaseScreen> CurrentScreen() const { return _currentScreen; }
    Engine::Ref<Engine::RectTransform> CanvasTransform() const { return _canvasTransform; }

    /// Where the main camera sees a point, in the rectangle's own space; by default that of the canvas.
    Engine::Vector2 WorldToCanvasPosition(Engine::Vector3 worldPosition,
                                          Engine::Ref<Engine::RectTransform> rectTransform = nullptr) const;

    /// The edge itself is on screen.
    bool IsPointOffScreen(Engine::Vector2 canvasPosition) const;

private:
    Engine::Ref<BaseScreen> Find(Engine::TypeKey type) const;
    void Change(BaseScreen& screen, const Engine::Callback<>& onShowEnd);

    Engine::Ref<Engine::RectTransform> _canvasTransform;
    Engine::Ref<BaseScreen> _currentScreen;
    std::unordered_map<Engine::TypeKey, Engine::Ref<BaseScreen>> _screens;
};

} // namespace UISystem::Screens
