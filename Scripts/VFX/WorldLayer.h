#pragma once

namespace Engine {
class Component;
}

namespace UISystem::Screens {
class ScreenManager;
}

namespace Corvane::VFX {

/// Puts a widget on the layer of the sea screen that follows the world. False when there is no such layer.
bool TryPlaceOnWorldLayer(const Engine::Component& widget, const UISystem::Screens::ScreenManager& screenManager);

/// Takes a widget off that layer, and gives it back to its pool if it has one.
template <class Widget>
void ReturnFromWorldLayer(Widget& widget) {
    if (widget.pool != nullptr) {
        widget.pool->ReturnToPool(widget);
    } else {
        widget.GetGameObject().SetActive(false);
    }
}

} // namespace Corvane::VFX
