/*
 * Fades a price button in and out through its canvas group and sets its icon, price, colour and
 * clickability. It starts transparent and deaf to the pointer, until Show is called.
 */
#include "Scripts/UI/BuyShipButton.h"

#include "Engine/Tween/Tweens.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UiTweens.h"

#include <fmt/format.h>

namespace Corvane::UI {

using namespace Engine;

void BuyShipButton::Awake() {
    canvasGroup->SetAlpha(0.0f);
    canvasGroup->SetBlocksRaycasts(false);
}

void BuyShipButton::Show(Sprite sprite, float price) {
    icon->SetSprite(std::move(sprite));
    priceText->SetText(fmt::format("{}", price));
    SetShown(true);
}

void BuyShipButton::Hide() {
    SetShown(false);
}

void BuyShipButton::SetShown(bool isShown) {
    constexpr float FadeSeconds = 0.25f;
    // Switched at once, not after the fade, so a button fading out for 0.25 seconds can no longer
    // be pressed.
    canvasGroup->SetBlocksRaycasts(isShown);
    Tweens::Kill(canvasGroup);
    Tweens::Fade(canvasGroup, isShown ? 1.0f : 0.0f, FadeSeconds).SetUnscaled();
}

// The two flags are independent: a price can be red while the button still takes taps.
void BuyShipButton::UpdateAvailability(bool canAfford, bool interactable) {
    priceText->SetColor(canAfford ? Color::White : Color::Red);
    button->SetInteractable(interactable);
}

void BuyShipButton::SetCallback(const Callback<>& action) {
    button->OnClick.Add(action);
}

} // namespace Corvane::UI
