#pragma once

#include "Scripts/UISystem/SafeArea/SafeArea.h"
#include "Scripts/UISystem/Transitions/ITransition.h"

#include <memory>

namespace Engine {
class CanvasGroup;
}

namespace UISystem::Screens {

class ScreenManager;

/// The base of a scene's full-screen interface. Its parent is the canvas. As it wakes it fits the safe area, gets a
/// fade for its transition and becomes the current screen.
class BaseScreen : public SafeArea::SafeArea {
public:
    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    float transitionDuration = 0.3f; ///< Seconds.

    bool InTransition() const { return _transition != nullptr && _transition->InTransition(); }

    /// Each is dropped, with its callback, while the screen is on its way in or out.
    virtual void Show(const Engine::Callback<>& onEnd = {});
    virtual void Hide(const Engine::Callback<>& onHide = {});

protected:
    void Awake() override;

    /// The project's manager. Not injected, so that a screen's own Construct need not pass it on.
    ScreenManager& GetScreenManager() const;

private:
    std::unique_ptr<Transitions::ITransition> _transition;
};

} // namespace UISystem::Screens
