/*
 * Runs the shipyard by keeping one selected model and bringing the spawned ship, the save and the
 * screen into line with it. Waking picks and spawns the ship; starting builds the helpers that
 * need the screen, then subscribes to input and save events. Browsing changes the selection,
 * starts a transition and refreshes the screen, while a purchase grants the ship already in the
 * berth. The selected model is set on waking, and most methods use it without a null check.
 */
#include "Scripts/Port/ShipsController.h"

#include "Engine/Tween/Tweens.h"
#include "Scripts/Analytics/AnalyticsWrapper.h"
#include "Scripts/Economy/Core/CurrencyModel.h"
#include "Scripts/Game/GameSettings.h"
#include "Scripts/Inventory/InventoryManager.h"
#include "Scripts/Port/PortShipSpawner.h"
#include "Scripts/Port/ShipAvailabilityNotifier.h"
#include "Scripts/Port/ShipBuyButtonController.h"
#include "Scripts/Port/ShipCarouselNavigator.h"
#include "Scripts/Port/ShipGranter.h"
#include "Scripts/Port/ShipPortVisualHolder.h"
#include "Scripts/Port/ShipStatsController.h"
#include "Scripts/Port/ShipsCarousel.h"
#include "Scripts/Questlines/Corvane/GameEventsService.h"
#include "Scripts/Saves/Core/SerializationExtensions.h"
#include "Scripts/Saves/ShipsSave.h"
#include "Scripts/Saves/TutorialSave.h"
#include "Scripts/Saves/WeaponsSave.h"
#include "Scripts/Ship/Components/ShipSelector.h"
#include "Scripts/Ship/Data/ShipModel.h"
#include "Scripts/Sounds/AudioManager.h"
#include "Scripts/Tutorial/TutorialSaveConfig.h"
#include "Scripts/UI/BuyShipButton.h"
#include "Scripts/UI/Screens/PortScreen.h"
#include "Scripts/UISystem/Screens/ScreenManager.h"

namespace Corvane::Port {

using namespace Engine;

ShipsController::ShipsController() = default;
// Defined here because the helpers held by unique_ptr are incomplete types in the header, and
// deleting them needs their full definitions.
ShipsController::~ShipsController() = default;

void ShipsController::Construct(Saves::ShipsSave& shipsSave, Saves::WeaponsSave& weaponsSave,
                                Shops::IPurchaseService<ShipModel>& shop,
                                const Shops::IGemsExchangeable<ShipModel>& gemsExchangeShop,
                                Economy::GemsExchangeService& gemsExchangeService,
                                Questlines::Corvane::GameEventsService& gameEvents,
                                const Saves::TutorialSave& tutorialSave, Sounds::AudioManager& audioManager,
                                ::Analytics::AnalyticsWrapper& analyticsWrapper, const Game::GameSettings& gameSettings,
                                const UISystem::Screens::ScreenManager& screenManager,
                                Economy::CurrencyModel& currencyModel) {
    _shipsSave = &shipsSave;
    _weaponsSave = &weaponsSave;
    _shop = &shop;
    _gemsExchangeShop = &gemsExchangeShop;
    _gemsExchangeService = &gemsExchangeService;
    _gameEvents = &gameEvents;
    _tutorialSave = &tutorialSave;
    _audioManager = audioManager;
    _analyticsWrapper = &analyticsWrapper;
    _gameSettings = &gameSettings;
    _screenManager = &screenManager;
    _currencyModel = &currencyModel;
}

Ref<Attachments::AttachmentsController> ShipsController::CurrentShip() const {
    return _spawner ? _spawner->CurrentShip() : nullptr;
}

std::shared_ptr<Saves::ShipSaveData> ShipsController::TryGetSelectedShipData() const {
    return _selectedModel != nullptr ? _shipsSave->TryGetShipByID(_selectedModel->id) : nullptr;
}

int ShipsController::GetStatLevel(StatsSystem::Data::StatType stat) const {
    const auto ship = TryGetSelectedShipData();
    return ship ? ship->GetStatLevel(stat) : 0;
}

bool ShipsController::TryIncrementStatLevel(const StatsSystem::Data::StatUpgradeConfig& config) {
    // Needs a selected model, so it may not be called before waking.
    return _stats->TryIncrementStatLevel(*_selectedModel, config);
}

void ShipsController::UpdateEquipmentData(Saves::EntryList<Saves::ShipSaveData::EquipmentData> equipment) {
    if (const auto ship = TryGetSelectedShipData()) {
        ship->equipment = std::move(equipment);
        // The record was changed in place, so the save as a whole is written out.
        SerializationExtensions::Save(*_shipsSave);
    }
}

void ShipsController::SelectShip(const ShipModel& model) {
    // The former selection is kept because a purchase takes the weapons from that ship.
    _previousModel = std::exchange(_selectedModel, &model);
}

void ShipsController::Awake() {
    // The injected objects must be in place by now. The spawner comes before the stats helper,
    // which keeps a pointer to it.
    _spawner = std::make_unique<PortShipSpawner>(*shipsPool, cameraFramer, GetTransform());
    _granter = std::make_unique<ShipGranter>(*_shipsSave);
    _stats = std::make_unique<ShipStatsController>(*_shipsSave, *_spawner);

    // Must come before the spawn and the stats update, which both use the model it picks.
    InitSelectedShip();
    _spawner->SpawnInstant(_selectedModel);
    OnShipChangeFinished.Raise();
    _stats->UpdateView(*_selectedModel);
}

void ShipsController::Start() {
    _portScreen = _screenManager->GetScreen<UI::Screens::PortScreen>();
    _navigator = std::make_unique<ShipCarouselNavigator>(*_gameSettings, *_shipsSave, _portScreen->carousel);
    _notifier = std::make_unique<ShipAvailabilityNotifier>(*_gameSettings, *_shipsSave, *_shop, shopNotification);
    _buyButton = std::make_unique<ShipBuyButtonController>(
        *_shop, *_gemsExchangeShop, *_gemsExchangeService, *_currencyModel, *_portScreen->buyShipButton,
        Callback<const ShipModel&>(this, &ShipsController::OnShipPurchased));
    _portScreen->ShowShipName(_selectedModel->title);
    // Possible only now, as it uses the navigator, the notifier and the buy button made above.
    RefreshScreen();

    // Subscribing comes last, so no handler can run before the helpers exist.
    _portScreen->carousel->OnNextClicked().Add(this, &ShipsController::NextShip);
    _portScreen->carousel->OnPreviousClicked().Add(this, &ShipsController::PreviousShip);
    _currencyModel->OnAdd.Add(this, &ShipsController::HandleCurrencyChanged);
    Saves::ShipsSave::OnShipsUpdated().Add(this, &ShipsController::HandleShipsReplaced);
    Saves::WeaponsSave::OnWeaponsUpdated().Add(this, &ShipsController::ReloadInventories);
}

void ShipsController::OnDestroy() {
    // The records outlive the port: cloud data that the last upload of a quit brings must not rebuild a shipyard
    // whose pools are already cleared.
    Saves::ShipsSave::OnShipsUpdated().RemoveAll(this);
    Saves::WeaponsSave::OnWeaponsUpdated().RemoveAll(this);
    _currencyModel->OnAdd.RemoveAll(this);
    // Takes no target, so it is not limited to the tweens of this component.
    Tweens::KillAll();
}

void ShipsController::InitSelectedShip() {
    const auto selected = _shipsSave->GetSelectedShipData();
    // Null both when nothing is selected and when the saved id is no longer in the settings.
    _selectedModel = selected ? _gameSettings->GetShipByID(selected->id) : nullptr;
    if (_selectedModel != nullptr) {
        return;
    }
    // A broken selection must not cost the player their other ships.
    const auto& owned = _shipsSave->OwnedShips();
    // Searches from the back: with A, B and C owned and C unlisted, B is chosen.
    const auto listed = std::find_if(owned.rbegin(), owned.rend(), [this](const auto& ship) {
        return _gameSettings->GetShipByID(ship->id) != nullptr;
    });
    if (listed != owned.rend()) {
        _selectedModel = _gameSettings->GetShipByID((*listed)->id);
        // Repairs the saved selection too, so that save and screen agree.
        _shipsSave->Select((*listed)->guid);
    } else {
        // With no usable ship left, the first listed one is taken and the tutorial config gets
        // both saves to work on. An empty list throws here.
        _selectedModel = _gameSettings->availableShips.at(0);
        tutorialSaveConfig->GetShipData(*_selectedModel, *_shipsSave, *_weaponsSave);
    }
}

void ShipsController::Browse(int direction) {
    const ShipModel* const neighbour = _navigator->Neighbour(*_selectedModel, direction);
    if (neighbour == nullptr) {
        return;
    }
    SelectShip(*neighbour);
    // Looked up after the selection has changed, so this is the record of the new ship.
    const auto owned = TryGetSelectedShipData();
    SpawnShip(owned != nullptr, direction);
    if (owned) {
        // Skipped for a ship that is not owned, so looking at one leaves the saved selection on
        // the last owned ship.
        _shipsSave->Select(owned->guid);
    }
    RefreshScreen();
}

void ShipsController::SpawnShip(bool isAvailable, int direction) {
    // Blocks arrows and swipes until the arrival handler frees them, so steps cannot overlap.
    _portScreen->carousel->SetButtonsInteractable(false);
    // Set before the transition starts, so the ship does not count as resting in the berth when
    // listeners hear of the change.
    _isShipArriving = true;
    _spawner->SpawnTransition(*_selectedModel, isAvailable, direction, {this, &ShipsController::HandleShipArrived});
    OnShipChangeStarted.Raise();
    _portScreen->inventoryManager->ResetSelection();
    // Has no effect for a ship that is not owned.
    _stats->UpdateView(*_selectedModel);
}

void ShipsController::HandleShipArrived() {
    _isShipArriving = false;
    _portScreen->carousel->SetButtonsInteractable(true);
    OnShipChangeFinished.Raise();
    _portScreen->ShowShipName(_selectedModel->title);
}

void ShipsController::RefreshScreen() {
    const bool isOwned = TryGetSelectedShipData() != nullptr;
    // With only the first of three ships owned, the second is for sale, and the third gets the
    // hint to buy the previous one.
    const bool isForSale = !isOwned && _navigator->IsPreviousOwned(*_selectedModel);
    _navigator->RefreshArrows(*_selectedModel);
    _portScreen->ToggleButtons(isOwned);
    _portScreen->ToggleBuyPrev(!isOwned && !isForSale);
    if (isForSale) {
        _buyButton->Show(*_selectedModel);
    } else {
        // Also clears the offer, so an open gems quote can no longer buy the ship.
        _buyButton->Hide();
    }
    // Marked before the badge is refreshed, or the ship on show could light it.
    _notifier->MarkViewed(*_selectedModel);
    _notifier->Refresh();
    ApplyGoButtonRule();
}

void ShipsController::ApplyGoButtonRule() {
    // With the boarding tutorial done, or with one ship or none, the button keeps the action it
    // has.
    if (_tutorialSave->IsTutorialCompleted(Saves::TutorialType::Boarding) || _shipsSave->OwnedShips().size() <= 1) {
        return;
    }
    if (_gameSettings->IsFirstShip(_selectedModel)) {
        _portScreen->ResetGoButtonAction();
    } else {
        _portScreen->SetBoardingTutorialGoButton();
    }
}

void ShipsController::OnShipPurchased(const ShipModel& model) {
    // Has to come first: the refresh below looks up ownership in the save, and would otherwise
    // offer the ship again.
    _granter->GrantShip(model, _previousModel);
    // The ship is already in the berth, so its look is changed in place and nothing is spawned.
    _spawner->CurrentSelector()->portVisualHolder->BuyShip();
    _audioManager->PlayFxSound(Sounds::SoundFxType::CashRegister);
    RefreshScreen();

    OnShipBought.Raise();
    _analyticsWrapper->ShipBought(model);
    _gameEvents->RaiseShipBought(&model);
    // No start event goes with this one, as the ship on show stays the same.
    OnShipChangeFinished.Raise();
}

void ShipsController::HandleCurrencyChanged() {
    // Does nothing while no ship is offered.
    _buyButton->Refresh();
    _notifier->Refresh();
}

void ShipsController::HandleShipsReplaced() {
    // Ends a running transition before the selection changes and another ship is spawned in its
    // place.
    _spawner->FinishTransition();
    InitSelectedShip();
    _spawner->SpawnInstant(_selectedModel);
    // Follows the spawn, so that listeners to the start event find the new ship.
    ReloadInventories();
    _stats->UpdateView(*_selectedModel);
    RefreshScreen();
}

void ShipsController::ReloadInventories() {
    _portScreen->inventoryManager->ResetSelection();
    // Raises both events with no transition between them, so that listeners reload although the
    // ship may be unchanged.
    OnShipChangeStarted.Raise();
    OnShipChangeFinished.Raise();
}

} // namespace Corvane::Port
