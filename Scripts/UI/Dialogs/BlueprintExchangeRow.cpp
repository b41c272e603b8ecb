/*
 * Drives one row of the exchange: it shows the price and gain that the shop reports and passes a
 * tap on to its owner. The balance is read anew when the row is refreshed or its lock is set, so a
 * change elsewhere shows only after such a call. The row spends nothing itself.
 */
#include "Scripts/UI/Dialogs/BlueprintExchangeRow.h"

#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Scripts/Economy/Core/WeaponBlueprintsModel.h"
#include "Scripts/Shops/Core/BlueprintExchangeShop.h"
#include "Scripts/UI/AngularShakeTween.h"

namespace Corvane::UI::Dialogs {

using namespace Engine;

void BlueprintExchangeRow::Awake() {
    // The handler is looked up at the tap, so a repeated Init replaces it without adding a second
    // listener.
    exchangeButton->OnClick.Add(this, [this] { _onExchange(*this); });
}

void BlueprintExchangeRow::Init(WeaponBlueprintType fromType, const Shops::BlueprintExchangeShop& shop,
                                const Economy::WeaponBlueprintsModel& blueprintsModel,
                                const Callback<BlueprintExchangeRow&>& onExchange) {
    // Type and shop go first, since ToType() and Refresh() read them.
    _fromType = fromType;
    _shop = &shop;
    _onExchange = onExchange;
    fromIcon->SetSprite(blueprintsModel.GetResourceIcon(FromType()));
    toIcon->SetSprite(blueprintsModel.GetResourceIcon(ToType()));
    Refresh();
}

bool BlueprintExchangeRow::IsAffordable() const {
    // With a ratio of 3, owning 3 is enough and owning 2 is not.
    return _shop->GetOwned(_fromType) >= _shop->GetRatio(_fromType);
}

void BlueprintExchangeRow::Refresh() {
    costText->SetText(std::to_string(_shop->GetRatio(_fromType)));
    costText->SetColor(IsAffordable() ? affordableColor : unaffordableColor);
    gainText->SetText(std::to_string(_shop->GetRewardAmount(_fromType)));
    // Asks for the unlocked state, but affordability still has the last word.
    SetInteractable(true);
}

void BlueprintExchangeRow::SetInteractable(bool isInteractable) {
    const bool canExchange = isInteractable && IsAffordable();
    exchangeButton->SetInteractable(canExchange);
    if (exchangeButtonShake) {
        exchangeButtonShake->SetEnabled(canExchange);
    }
}

RectTransform& BlueprintExchangeRow::FromIconRect() const {
    return fromIcon->GetRectTransform();
}

RectTransform& BlueprintExchangeRow::ToIconRect() const {
    return toIcon->GetRectTransform();
}

} // namespace Corvane::UI::Dialogs
