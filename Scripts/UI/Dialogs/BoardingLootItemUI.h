#pragma once

#include "Engine/Core/Color.h"
#include "Engine/Render/Sprite.h"
#include "Engine/UI/Widget.h"

#include <optional>

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Corvane::UI::Dialogs {

/// One cell of the loot dialog. Each of its parts is optional.
class BoardingLootItemUI final : public Engine::Widget {
public:
    Engine::Ref<Engine::Image> iconImage;
    Engine::Ref<Engine::Image> backgroundImage;
    Engine::Ref<Engine::Image> glowImage;
    Engine::Ref<Engine::Text> amountText;

    void Setup(const Engine::Sprite& icon, int amount, std::optional<Engine::Color> color = {});
    void UpdateValue(int value, bool punch, std::optional<Engine::Color> color = {});
    void PlayBounceAnimation(const Engine::Callback<>& onComplete, float duration);
    Engine::Vector3 GetIconPosition() const;
};

} // namespace Corvane::UI::Dialogs
