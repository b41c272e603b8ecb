#pragma once

#include "Engine/UI/Widget.h"

namespace Engine {
class CanvasGroup;
}

namespace UISystem::Screens {
class ScreenManager;
}

namespace Corvane::Inventory {

/// The line from a slot to its mount on the ship. Its pivot is its lower end.
class LineConnector final : public Engine::Widget {
public:
    Engine::Ref<Engine::CanvasGroup> canvasGroup;

    void Construct(const UISystem::Screens::ScreenManager& screenManager) { _screenManager = &screenManager; }

    /// From a screen point to a point of the canvas. It is hidden while that is off the screen.
    void Sync(Engine::Vector3 from, Engine::Vector2 target);

private:
    const UISystem::Screens::ScreenManager* _screenManager = nullptr;
};

} // namespace Corvane::Inventory
