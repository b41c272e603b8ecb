#pragma once

#include "Engine/Core/Callback.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Scene/Component.h"

namespace Engine {
class Button;
class CanvasGroup;
class Image;
class Text;
} // namespace Engine

namespace Corvane::UI {

/// The shipyard's price button, which shows only for a ship that is for sale.
class BuyShipButton final : public Engine::Component {
public:
    Engine::Ref<Engine::Text> priceText;
    Engine::Ref<Engine::Image> icon;
    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    Engine::Ref<Engine::Button> button;

    void Show(Engine::Sprite sprite, float price);
    void Hide();
    void UpdateAvailability(bool canAfford, bool interactable);
    /// Every call adds one more listener.
    void SetCallback(const Engine::Callback<>& action);

private:
    void Awake() override;

    void SetShown(bool isShown);
};

} // namespace Corvane::UI
