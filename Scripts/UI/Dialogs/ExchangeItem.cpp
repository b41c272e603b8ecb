/*
 * Fills one cell with a pack's price, coins and picture, and forwards its clicks to the latest
 * callback.
 */
#include "Scripts/UI/Dialogs/ExchangeItem.h"

#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Scripts/Economy/ExchangePackIcons.h"
#include "Scripts/UI/Shop/Items/BaseShopItem.h"

namespace Corvane::UI::Dialogs {

using namespace Engine;

void ExchangeItem::Awake() {
    // Added once and reading _onClick only at the click, so Init can run at every refresh without
    // piling up handlers.
    button->OnClick.Add(this, [this] { _onClick(); });
}

void ExchangeItem::Init(const Economy::PackIconSet& pack, int gemsPrice, std::string_view coins, bool isEnoughResource,
                        const Callback<>& callback) {
    priceText->SetText(std::to_string(gemsPrice));
    priceText->SetColor(Shop::Items::BaseShopItem::GetPriceColor(isEnoughResource));
    coinsText->SetText(coins);
    coinsImage->SetSprite(pack.coinsSprite);
    // Overwrites any earlier lock, so a caller with a further reason to lock the cell has to do it
    // after Init.
    SetInteractable(isEnoughResource);
    _onClick = callback;
}

void ExchangeItem::SetInteractable(bool isInteractable) const {
    button->SetInteractable(isInteractable);
}

} // namespace Corvane::UI::Dialogs
