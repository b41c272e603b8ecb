/*
 * Hooks the button up to the row's own handler and fills in the icon and title, leaving each
 * derived item to say what a tap and a refresh do.
 */
#include "Scripts/UI/Shop/Items/BaseShopItem.h"

#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Scripts/Services/Localization/LocalizationService.h"

namespace Corvane::UI::Shop::Items {

using namespace Engine;

void BaseShopItem::Awake() {
    button->OnClick.Add(this, &BaseShopItem::OnButtonClicked);
}

void BaseShopItem::SetInteractable(bool isInteractable) const {
    button->SetInteractable(isInteractable);
}

// Needs Init first, since the localization service is null until then.
void BaseShopItem::SetTitle(std::string_view key) const {
    titleText->SetFont(_localizationService->GetCurrentFont());
    titleText->SetText(_localizationService->GetTranslationText(key));
}

void BaseShopItem::SetIcon(const Sprite& sprite) const {
    icon->SetSprite(sprite);
}

} // namespace Corvane::UI::Shop::Items
