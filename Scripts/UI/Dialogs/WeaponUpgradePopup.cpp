/*
 * Sells levels for one weapon at a time. SetItem puts an item on the card, and UpdateAvailability
 * asks the shop about it, keeps the answer in _result and picks the button to show.
 * TryPurchaseUpgrade pays, raises the level, redraws through SetItem and then informs listeners,
 * analytics and the save. OpenEvolution passes the same item to the evolution dialog, and
 * OnWeaponEvolved redraws the card when that item evolves. Added currency leads to
 * UpdateAvailability as well, so that method can run before an item is set.
 */
#include "Scripts/UI/Dialogs/WeaponUpgradePopup.h"

#include "Engine/Scene/PerRun.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Text.h"
#include "Scripts/Analytics/AnalyticsWrapper.h"
#include "Scripts/Economy/Core/CurrencyModel.h"
#include "Scripts/Economy/GemsExchangeService.h"
#include "Scripts/Game/VibrationController.h"
#include "Scripts/Port/ShipsController.h"
#include "Scripts/Questlines/Corvane/GameEventsService.h"
#include "Scripts/Saves/Core/SerializationExtensions.h"
#include "Scripts/Saves/StatusEffectsSave.h"
#include "Scripts/Saves/WeaponsSave.h"
#include "Scripts/Services/Localization/LocalizationService.h"
#include "Scripts/Sounds/AudioManager.h"
#include "Scripts/UI/Dialogs/WeaponEvolutionDialog.h"
#include "Scripts/UI/Shop/Items/BaseShopItem.h"
#include "Scripts/UI/Weapon/TierTint.h"
#include "Scripts/UI/Weapon/WeaponStatsView.h"
#include "Scripts/UI/Weapon/WeaponView.h"
#include "Scripts/UISystem/Dialogs/DialogsManager.h"
#include "Scripts/UISystem/Transitions/FadeTransition.h"
#include "Scripts/Utils/ConvertUtil.h"

namespace Corvane::UI::Dialogs {

using namespace Engine;
using Shops::PurchaseResult;

namespace {

// Held outside the popup, so that others can subscribe through the static accessors without having
// a popup at hand.
struct PopupEvents {
    Event<const std::string&> upgraded;
    Event<> shown;
    Event<> closed;
};

} // namespace

Event<const std::string&>& WeaponUpgradePopup::OnUpgraded() {
    return PerRun<PopupEvents>().upgraded;
}

Event<>& WeaponUpgradePopup::OnShown() {
    return PerRun<PopupEvents>().shown;
}

Event<>& WeaponUpgradePopup::OnClosed() {
    return PerRun<PopupEvents>().closed;
}

void WeaponUpgradePopup::Construct(
    Shops::IPurchaseService<ItemData>& shop, const Shops::IGemsExchangeable<ItemData>& gemsExchangeShop,
    Economy::GemsExchangeService& gemsExchangeService, Saves::WeaponsSave& weaponsSave,
    ::Questlines::Corvane::GameEventsService& gameEvents, Port::ShipsController& shipsController,
    const Saves::StatusEffectsSave& statusEffectsSave, Sounds::AudioManager* audioManager,
    const Services::Localization::LocalizationService& localizationService,
    const Game::VibrationController& vibrationController, ::Analytics::AnalyticsWrapper& analyticsWrapper,
    Economy::CurrencyModel& currencyModel) {
    _shop = &shop;
    _gemsExchangeShop = &gemsExchangeShop;
    _gemsExchangeService = &gemsExchangeService;
    _weaponsSave = &weaponsSave;
    _gameEvents = &gameEvents;
    _shipsController = shipsController;
    _statusEffectsSave = &statusEffectsSave;
    _audioManager = audioManager;
    _localizationService = &localizationService;
    _vibrationController = &vibrationController;
    _analyticsWrapper = &analyticsWrapper;
    _currencyModel = &currencyModel;
}

void WeaponUpgradePopup::Awake() {
    SetTransition(
        std::make_shared<UISystem::Transitions::FadeTransition>(GetComponent<CanvasGroup>(), animationDuration));
    BaseDialog::Awake();
    _currencyModel->OnAdd.Add(this, &WeaponUpgradePopup::UpdateAvailability);
    upgradeButton->OnClick.Add(this, &WeaponUpgradePopup::TryPurchaseUpgrade);
    evolutionButton->OnClick.Add(this, &WeaponUpgradePopup::OpenEvolution);
    ItemData::OnEvolved().Add(this, &WeaponUpgradePopup::OnWeaponEvolved);
}

void WeaponUpgradePopup::ShowDialog(const Callback<>& onEnd) {
    BaseDialog::ShowDialog(onEnd);
    OnShown().Raise();
}

void WeaponUpgradePopup::Hide(const Callback<>& end) {
    // Raised before the base begins to hide, whereas OnShown comes after the base has been asked
    // to show.
    OnClosed().Raise();
    BaseDialog::Hide(end);
}

Ref<RectTransform> WeaponUpgradePopup::UpgradeButtonRect() const {
    return upgradeButton->GetRectTransform();
}

void WeaponUpgradePopup::SetItem(std::shared_ptr<ItemData> item, bool showUpgradeControls) {
    _item = std::move(item);
    if (_item == nullptr) {
        return;
    }
    if (showUpgradeControls) {
        // Has to run before SetStats below, which reads the _result that it refreshes.
        UpdateAvailability();
    } else {
        upgradeButton->GetGameObject().SetActive(false);
        evolutionButton->GetGameObject().SetActive(false);
    }

    const auto& model = *_item->model;
    titleText->SetText(_localizationService->GetTranslationText(model.Title()));
    // The offer is the next level's entry: an item at level 3 shows the price of entry 4. When the
    // lookup gives null, icon and price are left alone.
    if (const auto* const next = model.UpgradeConfig()[_item->level + 1]) {
        currencyIcon->SetSprite(_currencyModel->GetResourceIcon(next->currency));
        priceText->SetText(::Utils::ConvertUtil::ConvertFloat(static_cast<float>(next->price)));
    }
    Weapon::TintByTier(coloredImages, model);
    statsView->SetStats(model, _item->level, _result == PurchaseResult::RequirementsNotMet);
    slot->SetItem(model);
}

void WeaponUpgradePopup::UpdateAvailability() {
    if (_item == nullptr) {
        return;
    }
    const bool isOwn = !_statusEffectsSave->IsTemporaryWeapon(_item->guid);
    _result = _shop->CanPurchase(*_item);
    const bool isMax = _result == PurchaseResult::RequirementsNotMet;
    // At most one of the two buttons shows. The player's own weapon gets the evolution button on
    // RequirementsNotMet and the upgrade button on any other result; a temporary weapon gets
    // neither.
    evolutionButton->GetGameObject().SetActive(isOwn && isMax);
    upgradeButton->GetGameObject().SetActive(isOwn && !isMax);
    upgradeButton->SetInteractable(isOwn && _gemsExchangeService->CanInteract(_result, *_gemsExchangeShop, *_item));
    priceText->SetColor(Shop::Items::BaseShopItem::GetPriceColor(_result));
}

void WeaponUpgradePopup::TryPurchaseUpgrade() {
    const std::shared_ptr<ItemData> item = _item; // A listener may give the popup another.
    if (item == nullptr) {
        return;
    }
    if (_shop->CanPurchase(*item) == PurchaseResult::NotEnoughResources) {
        // The same method is the callback, so a run after the exchange asks the shop again, and
        // for whichever item is on the card by then.
        _gemsExchangeService->TryOfferExchange(*_gemsExchangeShop, *item,
                                               {this, &WeaponUpgradePopup::TryPurchaseUpgrade});
        return;
    }
    // Level, card and save stay untouched unless the shop reports Success.
    if (_shop->Purchase(*item) != PurchaseResult::Success) {
        return;
    }
    if (_audioManager) {
        _audioManager->PlayFxSound(Sounds::SoundFxType::Coin);
    }
    _vibrationController->Vibrate(Platform::HapticPreset::MediumImpact);
    // Goes up before SetItem so that the card shows the new state: from level 2 it becomes 3, the
    // card then looks up entry 4, and the analytics and the game event get 3.
    ++item->level;
    SetItem(item, true);
    OnUpgraded().Raise(item->guid);
    _analyticsWrapper->WeaponUpgradeBought(*item->model, item->level);
    _gameEvents->RaiseCannonUpgraded(_shipsController->SelectedModel(), item->model, item->level);
    // Follows the level change, so that the new level is what gets stored.
    SerializationExtensions::Save(*_weaponsSave);
}

void WeaponUpgradePopup::OpenEvolution() const {
    const auto dialog = GetDialogsManager().GetDialog<WeaponEvolutionDialog>();
    // The dialog shares this ItemData instead of getting a copy, which is why OnWeaponEvolved can
    // compare addresses.
    dialog->SetItemData(_item);
    dialog->ShowDialog();
}

void WeaponUpgradePopup::OnWeaponEvolved(const ItemData& item) {
    // The event is static and not tied to this card's weapon, hence the test. With no item on the
    // card nothing matches, since a reference has no null address.
    if (&item == _item.get()) {
        SetItem(_item, true);
    }
}

} // namespace Corvane::UI::Dialogs
