/*
 * Builds one cell for each weapon sold at the current location and sells the selected one. Init
 * makes the cells, ShowDialog refreshes them and may select the first, and a click on a cell
 * arrives through a static event in SelectItem, which fills the details and the buy button.
 * TryBuySelected either offers a gems exchange or goes on to OnPurchaseConfirmed, which pays,
 * hands over the weapon and closes the dialog. The state of the equipment tutorial decides both
 * the first selection and the slot a bought weapon goes to.
 */
#include "Scripts/UI/Dialogs/WeaponsShopDialog.h"

#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Scripts/Analytics/AnalyticsWrapper.h"
#include "Scripts/Economy/Core/CurrencyModel.h"
#include "Scripts/Economy/GemsExchangeService.h"
#include "Scripts/Game/GameSettings.h"
#include "Scripts/Game/VibrationController.h"
#include "Scripts/Inventory/PortInventory.h"
#include "Scripts/Questlines/Corvane/GameEventsService.h"
#include "Scripts/Saves/LocationSave.h"
#include "Scripts/Saves/TutorialSave.h"
#include "Scripts/Services/Localization/LocalizationService.h"
#include "Scripts/Sounds/AudioManager.h"
#include "Scripts/UI/AngularShakeTween.h"
#include "Scripts/UI/Shop/Items/WeaponShopItem.h"
#include "Scripts/UI/Shop/ShopNotification.h"
#include "Scripts/UI/Weapon/TierTint.h"
#include "Scripts/UI/Weapon/WeaponStatsView.h"
#include "Scripts/UI/Weapon/WeaponView.h"

namespace Corvane::UI::Dialogs {

using namespace Engine;
using Shop::Items::WeaponShopItem;
using Shops::PurchaseResult;

namespace {
constexpr int GemsForBadge = 50;
// TutorialModel looks for this type among the cells, so the lesson depends on the shop selling it
// at the current location.
constexpr auto TutorialCannon = Corvane::Weapon::Data::MediumCannonType::Mid_1;
} // namespace

void WeaponsShopDialog::Construct(const Saves::TutorialSave& tutorialSave, Shops::IPurchaseService<CannonModel>& shop,
                                  const Shops::IGemsExchangeable<CannonModel>& gemsExchangeShop,
                                  Economy::GemsExchangeService& gemsExchangeService,
                                  Inventory::PortInventory& inventory,
                                  ::Questlines::Corvane::GameEventsService& gameEvents,
                                  const Saves::LocationSave& locationSave, Sounds::AudioManager* audioManager,
                                  const Services::Localization::LocalizationService& localizationService,
                                  const Game::VibrationController& vibrationController,
                                  ::Analytics::AnalyticsWrapper& analyticsWrapper,
                                  Economy::CurrencyModel& currencyModel, const Game::GameSettings& gameSettings) {
    _tutorialSave = &tutorialSave;
    _shop = &shop;
    _gemsExchangeShop = &gemsExchangeShop;
    _gemsExchangeService = &gemsExchangeService;
    _inventory = inventory;
    _gameEvents = &gameEvents;
    _locationSave = &locationSave;
    _audioManager = audioManager;
    _localizationService = &localizationService;
    _vibrationController = &vibrationController;
    _analyticsWrapper = &analyticsWrapper;
    _currencyModel = &currencyModel;
    _gameSettings = &gameSettings;
}

void WeaponsShopDialog::Awake() {
    FadeDialog::Awake();
    backButton->OnClick.Add(this, &WeaponsShopDialog::HideDialog);
    buyButton->OnClick.Add(this, &WeaponsShopDialog::TryBuySelected);
    // This can fire with no cell selected; UpdateBuyButton allows for that.
    _currencyModel->OnAdd.Add(this, &WeaponsShopDialog::OnCurrencyChanged);
    WeaponShopItem::OnClicked().Add(this, &WeaponsShopDialog::SelectItem);

    // The badge is decided once for each visit to the port.
    notification->Toggle(_currencyModel->IsEnoughResource(Economy::CurrencyType::Gems, GemsForBadge));
}

void WeaponsShopDialog::Init() {
    FadeDialog::Init();
    for (const CannonModel* model : _gameSettings->availableWeapon) {
        // Checked when the cells are made and not again at each show, so the list stays as it was
        // for the location at that moment.
        if (IsSoldHere(*model)) {
            _items.emplace_back(itemTemplate.Instantiate(itemsContainer))->Init(*model, *_localizationService);
        }
    }
}

void WeaponsShopDialog::ShowDialog(const Callback<>& onEnd) {
    FadeDialog::ShowDialog(onEnd);
    UpdateItems();
    notification->Toggle(false);
    // Until the equipment tutorial is done nothing is selected here, which leaves the choice to
    // the player or to TutorialItemRect.
    if (!_items.empty() && KnowsHowToEquip()) {
        SelectItem(_items.front()->Model());
    }
}

void WeaponsShopDialog::HideDialog() {
    // Raised before the fade begins, both for the back button and after a purchase.
    OnClosed.Raise();
    FadeDialog::HideDialog();
}

// Does more than return a rectangle: it blocks the other cells, selects the tutorial weapon and
// then gives the buy button's rectangle. Without such a weapon it returns null and changes
// nothing.
Ref<RectTransform> WeaponsShopDialog::TutorialItemRect() {
    const CannonModel* const wanted = TutorialModel();
    if (wanted == nullptr) {
        return nullptr;
    }
    for (const Ref<WeaponShopItem>& item : _items) {
        if (&item->Model() != wanted) {
            item->SetInteractable(false);
        }
    }
    SelectItem(*wanted);
    return buyButton->GetRectTransform();
}

auto WeaponsShopDialog::TutorialModel() const -> const CannonModel* {
    // Should the shop hold several, the lesson points at the last.
    const CannonModel* found = nullptr;
    for (const Ref<WeaponShopItem>& item : _items) {
        if (item->Model().GetWeaponType() == EnumKey(TutorialCannon)) {
            found = &item->Model();
        }
    }
    return found;
}

bool WeaponsShopDialog::IsSoldHere(const CannonModel& model) const {
    const int location = _locationSave->CurrentLocationId();
    // Both ends of the range count: a weapon with the range 2 to 4 is sold at locations 2, 3 and
    // 4, and not at 5.
    return model.presentInShop && model.locationsRange.min <= location && location <= model.locationsRange.max;
}

bool WeaponsShopDialog::KnowsHowToEquip() const {
    return _tutorialSave->IsTutorialCompleted(Saves::TutorialType::Equipment);
}

void WeaponsShopDialog::SelectItem(const CannonModel& model) {
    // The old cell is cleared before the new one is marked, so choosing the same cell twice leaves
    // it selected.
    if (_selectedItem) {
        _selectedItem->SetSelected(false);
    }
    // Cells are matched by the model's address, not its contents, so the caller must pass the very
    // object that a cell was made from. For another one _selectedItem becomes null: the details
    // are still filled in, but the buy button is left as it was.
    const auto found =
        std::ranges::find(_items, &model, [](const Ref<WeaponShopItem>& item) { return &item->Model(); });
    _selectedItem = found != _items.end() ? *found : nullptr;
    if (_selectedItem) {
        _selectedItem->SetSelected(true);
    }

    Weapon::TintByTier(coloredImages, model);
    titleText->SetText(_localizationService->GetTranslationText(model.Title()));
    descriptionText->SetText(_localizationService->GetTranslationText(model.Description()));
    statsView->SetStats(model, 0, /*isMax=*/true);
    weaponView->SetItem(model);
    UpdateBuyButton();
}

void WeaponsShopDialog::UpdateItems() {
    for (const Ref<WeaponShopItem>& item : _items) {
        // Asks the shop afresh for each cell, as one change of currency can alter several answers.
        item->UpdateItem(_shop->CanPurchase(item->Model()));
    }
}

void WeaponsShopDialog::UpdateBuyButton() {
    if (!_selectedItem) {
        return;
    }
    const CannonModel& model = _selectedItem->Model();
    const PurchaseResult result = _shop->CanPurchase(model);
    buyButton->SetInteractable(_gemsExchangeService->CanInteract(result, *_gemsExchangeShop, model));
    // Shakes on outright Success alone, while the line above also weighs a gems exchange, so a
    // button can be usable and still.
    shakeAnimation->SetEnabled(result == PurchaseResult::Success);
    currencyIcon->SetSprite(_currencyModel->GetResourceIcon(model.currency));
    priceText->SetColor(WeaponShopItem::GetPriceColor(result));
    priceText->SetText(std::to_string(model.price));
}

void WeaponsShopDialog::OnCurrencyChanged() {
    UpdateItems();
    UpdateBuyButton();
}

void WeaponsShopDialog::TryBuySelected() {
    if (!_selectedItem) {
        return;
    }
    const CannonModel& model = _selectedItem->Model();
    if (_shop->CanPurchase(model) == PurchaseResult::NotEnoughResources) {
        // The callback is this same method, so a run after the exchange starts again from the
        // selection and asks the shop once more.
        _gemsExchangeService->TryOfferExchange(*_gemsExchangeShop, model, {this, &WeaponsShopDialog::TryBuySelected});
    } else {
        // Every other answer comes here, refusals included; the result of Purchase then decides.
        OnPurchaseConfirmed(model);
    }
}

void WeaponsShopDialog::OnPurchaseConfirmed(const CannonModel& model) {
    // Paying comes first, and a failure leaves the inventory, the events and the open dialog as
    // they were.
    if (_shop->Purchase(model) != PurchaseResult::Success) {
        return;
    }
    if (_audioManager) {
        _audioManager->PlayFxSound(Sounds::SoundFxType::Coin);
    }
    // Before the equipment tutorial is completed the weapon goes to the first slot, as the player
    // has not yet been taught to equip it.
    if (KnowsHowToEquip()) {
        _inventory->AddItem(model);
    } else {
        _inventory->AddItemToFirstSlot(model);
    }
    _gameEvents->RaiseCannonObtained(&model, 0);
    _analyticsWrapper->WeaponBought(model);
    _vibrationController->Vibrate(Platform::HapticPreset::MediumImpact);
    // Paying can change what the shop answers for the other weapons, so all the cells are asked
    // about again.
    UpdateItems();
    // Comes last, so listeners of OnClosed find the weapon already in the inventory.
    HideDialog();
}

} // namespace Corvane::UI::Dialogs
