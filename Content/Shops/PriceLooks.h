#pragma once

#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

namespace Content {

/// Outlines a price in cream while it is red, which is hard to read in a dark line on a green button.
class PriceOutline final : public Engine::Component {
private:
    void Awake() override;
    void LateUpdate() override;

    Engine::Ref<Engine::Text> _price;
    Engine::Color _usualOutline;
};

/// Greys a price plate while its row is locked. The rest of the row, and a red price, keep their colours.
class PlateLock final : public Engine::Component {
public:
    Engine::Ref<Engine::Button> button;
    Engine::Ref<Engine::Image> plate;

private:
    void LateUpdate() override { plate->saturation = button->IsInteractable() ? 1.0f : 0.0f; }
};

} // namespace Content
