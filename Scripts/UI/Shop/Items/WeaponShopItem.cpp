/*
 * Paints an armory cell from its cannon model and marks the chosen cell by swapping its
 * background. Construct and Init must come before UpdateItem, which refills the cell and then
 * colours the price by the shop's verdict.
 */
#include "Scripts/UI/Shop/Items/WeaponShopItem.h"

#include "Engine/Scene/PerRun.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Scripts/Economy/Core/CurrencyModel.h"
#include "Scripts/Weapon/Data/CannonModel.h"

namespace Corvane::UI::Shop::Items {

using namespace Engine;

Event<const WeaponShopItem::CannonModel&>& WeaponShopItem::OnClicked() {
    struct Clicked : Event<const CannonModel&> {};
    return PerRun<Clicked>();
}

void WeaponShopItem::Awake() {
    // This override replaces the base method, which hooks up the button; without the call, taps
    // would go unheard.
    BaseShopItem::Awake();
    // Must be read before the first SetSelected, or the selected sprite could be kept as the
    // default one.
    _defaultSprite = background->GetSprite();
}

void WeaponShopItem::Init(const CannonModel& model,
                          const Services::Localization::LocalizationService& localizationService) {
    BaseShopItem::Init(localizationService);
    _model = &model;
    GetGameObject().SetName(model.id);
}

void WeaponShopItem::SetSelected(bool selected) const {
    background->SetSprite(selected ? selectedSprite : _defaultSprite);
}

void WeaponShopItem::UpdateItem(Shops::PurchaseResult result) {
    SetData();
    priceText->SetColor(GetPriceColor(result));
}

void WeaponShopItem::SetData() {
    glowImage->SetColor(_model->GetWeaponTierColor());
    bgImage->SetColor(_model->GetWeaponTierColor());
    SetIcon(_model->icon);
    SetTitle(_model->Title());
    frameImage->SetSprite(_model->GetWeaponTierFrame());
    typeIcon->SetSprite(_model->GetTypeIcon());
    currencyIcon->SetSprite(_currencyModel->GetResourceIcon(_model->currency));
    priceText->SetText(std::to_string(_model->price));
}

} // namespace Corvane::UI::Shop::Items
