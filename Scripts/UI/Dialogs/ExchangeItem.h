#pragma once

#include "Engine/UI/Widget.h"

namespace Engine {
class Button;
class Image;
class Text;
} // namespace Engine

namespace Corvane::Economy {
struct PackIconSet;
}

namespace Corvane::UI::Dialogs {

/// The cell of one pack of coins.
class ExchangeItem final : public Engine::Widget {
public:
    Engine::Ref<Engine::Button> button;
    Engine::Ref<Engine::Text> priceText;
    Engine::Ref<Engine::Text> coinsText;
    Engine::Ref<Engine::Image> coinsImage;

    /// The callback replaces the one given before.
    void Init(const Economy::PackIconSet& pack, int gemsPrice, std::string_view coins, bool isEnoughResource,
              const Engine::Callback<>& callback);
    void SetInteractable(bool isInteractable) const;

private:
    void Awake() override;

    Engine::Callback<> _onClick;
};

} // namespace Corvane::UI::Dialogs
