/*
 * Lists the selected ship's upgrades as rows and carries a press on a row through to the purchase.
 * OnItemClicked asks the shop whether the upgrade can be bought, then offers a gems exchange,
 * opens a confirmation or buys at once. OnPurchaseConfirmed takes the payment, raises the level
 * and reports it. The rows are rebuilt when the dialog opens or the ship changes, and refreshed in
 * place after a purchase or a currency gain.
 */
#include "Scripts/UI/Dialogs/UpgradesShopDialog.h"

#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Scripts/Analytics/AnalyticsWrapper.h"
#include "Scripts/Economy/Core/CurrencyModel.h"
#include "Scripts/Economy/GemsExchangeService.h"
#include "Scripts/Game/VibrationController.h"
#include "Scripts/Port/ShipsController.h"
#include "Scripts/Questlines/Corvane/GameEventsService.h"
#include "Scripts/Saves/TutorialSave.h"
#include "Scripts/Services/Localization/LocalizationService.h"
#include "Scripts/Ship/Data/ShipModel.h"
#include "Scripts/Sounds/AudioManager.h"
#include "Scripts/StatsSystem/Data/StatUpgradeConfig.h"
#include "Scripts/UI/Dialogs/PurchaseConfirmationPopup.h"
#include "Scripts/UI/Shop/Items/ShipUpgradeItem.h"
#include "Scripts/UI/Shop/ShopNotification.h"
#include "Scripts/UISystem/Dialogs/DialogsManager.h"

namespace Corvane::UI::Dialogs {

using namespace Engine;
using Shop::Items::ShipUpgradeItem;
using Shops::PurchaseResult;
using StatsSystem::Data::StatType;

namespace {

// A config is identified by its first effect, so its effects must not be empty. The level, base
// value and reports all use this one stat.
StatType StatOf(const StatsSystem::Data::StatUpgradeConfig& config) {
    return config.effects.at(0).statType;
}

} // namespace

void UpgradesShopDialog::Construct(
    const Saves::TutorialSave& tutorialSave, Shops::IPurchaseService<StatUpgradeConfig>& shop,
    const Shops::IGemsExchangeable<StatUpgradeConfig>& gemsExchangeShop,
    Economy::GemsExchangeService& gemsExchangeService, Port::ShipsController& shipsController,
    ::Questlines::Corvane::GameEventsService& gameEvents, Sounds::AudioManager* audioManager,
    const Services::Localization::LocalizationService& localizationService,
    const Game::VibrationController& vibrationController, ::Analytics::AnalyticsWrapper& analyticsWrapper,
    Economy::CurrencyModel& currencyModel) {
    _tutorialSave = &tutorialSave;
    _shop = &shop;
    _gemsExchangeShop = &gemsExchangeShop;
    _gemsExchangeService = &gemsExchangeService;
    _shipsController = shipsController;
    _gameEventsService = &gameEvents;
    _audioManager = audioManager;
    _localizationService = &localizationService;
    _vibrationController = &vibrationController;
    _analyticsWrapper = &analyticsWrapper;
    _currencyModel = &currencyModel;
}

void UpgradesShopDialog::Awake() {
    FadeDialog::Awake();
    backButton->OnClick.Add(this, &UpgradesShopDialog::HideDialog);
    // The event belongs to the row class and not to a single row, so one subscription also covers
    // rows spawned later.
    ShipUpgradeItem::OnClicked().Add(this, &UpgradesShopDialog::OnItemClicked);
    _currencyModel->OnAdd.Add(this, &UpgradesShopDialog::OnCurrencyChanged);
    _shipsController->OnShipChangeFinished.Add(this, &UpgradesShopDialog::OnShipChanged);
    // Works out the notification before the shop is first opened.
    UpdateNotification();
}

void UpgradesShopDialog::ShowDialog(const Callback<>& onEnd) {
    ClearItems();
    SpawnItems();
    UpdateItems();
    titleText->SetText(_localizationService->GetTranslationText(_shipsController->SelectedModel()->title));
    FadeDialog::ShowDialog(onEnd);
    // Turned off once the rows are on view. A currency gain or a change of ship works it out
    // again.
    notification->Toggle(false);
}

void UpgradesShopDialog::HideDialog() {
    OnClosed.Raise();
    FadeDialog::HideDialog();
}

// Returns an empty reference if no row raises capacity. The locking lasts until UpdateItems sets
// each row's state again.
Ref<RectTransform> UpgradesShopDialog::TutorialItemRect() {
    Ref<RectTransform> target;
    for (const Ref<ShipUpgradeItem>& item : _items) {
        for (const auto& effect : item->Config().effects) {
            if (effect.statType == StatType::Capacity) {
                target = item->GetRectTransform();
            } else {
                item->SetInteractable(false);
            }
        }
    }
    return target;
}

void UpgradesShopDialog::ClearItems() {
    DestroyRows(_items);
}

// Appends to the list, so ClearItems has to run first or the old rows would stay beside the new
// ones.
void UpgradesShopDialog::SpawnItems() {
    for (const StatUpgradeConfig* config : _shipsController->SelectedModel()->upgrades) {
        _items.emplace_back(itemTemplate.Instantiate(itemsContainer))->Init(*config, *_localizationService);
    }
}

void UpgradesShopDialog::UpdateItems() {
    const auto* const ship = _shipsController->SelectedModel();
    if (ship == nullptr) {
        return;
    }
    for (const Ref<ShipUpgradeItem>& item : _items) {
        const StatUpgradeConfig& config = item->Config();
        const int level = _shipsController->GetStatLevel(StatOf(config));
        item->SetLevel(level);
        item->SetValue(level, ship->baseStats.GetOr(StatOf(config)));

        const PurchaseResult result = _shop->CanPurchase(config);
        item->UpdateItem(result);
        // The exchange service is asked, instead of requiring Success, because a press on a row
        // the player cannot yet pay for is what leads to the exchange offer.
        item->SetInteractable(IsShipOwned() && _gemsExchangeService->CanInteract(result, *_gemsExchangeShop, config));
    }
}

void UpgradesShopDialog::UpdateNotification() {
    const auto* const ship = _shipsController->SelectedModel();
    const auto isAffordable = [this](const StatUpgradeConfig* config) {
        return _shop->CanPurchase(*config) == PurchaseResult::Success;
    };
    // One affordable upgrade is enough to turn the mark on; with no ship selected it is off.
    notification->Toggle(ship != nullptr && std::ranges::any_of(ship->upgrades, isAffordable));
}

bool UpgradesShopDialog::IsShipOwned() const {
    return _shipsController->TryGetSelectedShipData() != nullptr;
}

void UpgradesShopDialog::OnShipChanged() {
    ClearItems();
    SpawnItems();
    UpdateItems();
    UpdateNotification();
}

void UpgradesShopDialog::OnCurrencyChanged() {
    UpdateItems();
    UpdateNotification();
}

void UpgradesShopDialog::OnItemClicked(const StatUpgradeConfig& config) {
    // Asked afresh at the press, as the state drawn on the row may be out of date.
    const PurchaseResult result = _shop->CanPurchase(config);
    if (!IsShipOwned() || result == PurchaseResult::RequirementsNotMet) {
        return;
    }
    if (result == PurchaseResult::NotEnoughResources) {
        _gemsExchangeService->TryOfferExchange(*_gemsExchangeShop, config,
                                               {this, [this, &config] { OnItemClicked(config); }});
    } else if (_tutorialSave->IsTutorialCompleted(Saves::TutorialType::Upgrade)) {
        GetDialogsManager().OpenDialog<PurchaseConfirmationPopup>()->ConfigPopup(
            config, {this, [this, &config] { OnPurchaseConfirmed(config); }});
    } else {
        // Until the upgrade tutorial is completed there is no confirmation step: the press buys at
        // once and the shop closes.
        OnPurchaseConfirmed(config);
        HideDialog();
    }
}

void UpgradesShopDialog::OnPurchaseConfirmed(const StatUpgradeConfig& config) {
    // Ownership is checked again because the ship on show may have changed while the popup was
    // open. Purchase has the final word on payment, and nothing below runs unless it succeeds.
    if (!IsShipOwned() || _shop->Purchase(config) != PurchaseResult::Success) {
        return;
    }
    if (_audioManager) {
        _audioManager->PlayFxSound(Sounds::SoundFxType::Coin);
    }
    // Has to come before the level is read below, so that analytics and the game event report the
    // new level: 3 after an upgrade from 2.
    _shipsController->TryIncrementStatLevel(config);

    const auto* const ship = _shipsController->SelectedModel();
    const int level = _shipsController->GetStatLevel(StatOf(config));
    _analyticsWrapper->ShipUpgradeBought(*ship, config, level);
    _vibrationController->Vibrate(Platform::HapticPreset::MediumImpact);
    _gameEventsService->RaiseStatUpgraded(ship, StatOf(config), level);
    UpdateItems();
}

} // namespace Corvane::UI::Dialogs
