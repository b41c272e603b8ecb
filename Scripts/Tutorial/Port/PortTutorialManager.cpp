/*
 * Runs at most one lesson per visit to the port, as a list of steps worked through by index.
 * BeginVisit sets which menu buttons show, waits until the port is at rest and picks the lesson.
 * The chosen starter fills _steps; RunStep, ExecuteStep and OnStepCompleted then pass control
 * round until the list ends or a step cannot be paid for. A running step reports back through its
 * events, and Withdraw is the common way out.
 */
#include "Scripts/Tutorial/Port/PortTutorialManager.h"

#include "Engine/Input/Input.h"
#include "Engine/Scene/Container.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/UI/Button.h"
#include "Scripts/Analytics/AnalyticsWrapper.h"
#include "Scripts/Data/ItemData.h"
#include "Scripts/Economy/GemsExchangeQuote.h"
#include "Scripts/Hand/TutorialHand.h"
#include "Scripts/Inventory/InventoryManager.h"
#include "Scripts/Inventory/PortInventory.h"
#include "Scripts/Inventory/ShipInventory.h"
#include "Scripts/Inventory/ShipInventorySlot.h"
#include "Scripts/Port/ShipsController.h"
#include "Scripts/Saves/ShipsSave.h"
#include "Scripts/Saves/TutorialSave.h"
#include "Scripts/Shops/IGemsExchangeable.h"
#include "Scripts/Tutorial/Port/PortTutorialDialog.h"
#include "Scripts/Tutorial/Port/Steps/EquipmentTutorialStep.h"
#include "Scripts/Tutorial/Port/Steps/GoButtonStep.h"
#include "Scripts/Tutorial/Port/Steps/MenuTutorialStep.h"
#include "Scripts/Tutorial/Port/Steps/WeaponUpgradeTutorialStep.h"
#include "Scripts/UI/Dialogs/UpgradesShopDialog.h"
#include "Scripts/UI/Dialogs/WeaponUpgradePopup.h"
#include "Scripts/UI/Dialogs/WeaponsShopDialog.h"
#include "Scripts/UI/Screens/PortScreen.h"
#include "Scripts/UISystem/Dialogs/DialogsManager.h"
#include "Scripts/UISystem/Screens/ScreenManager.h"

namespace Corvane::Tutorial::Port {

using namespace Engine;
using namespace Steps;
using Inventory::InventoryManager;
using Inventory::InventorySlot;
using Platform::ProgressionStatus;
using Saves::TutorialType;
using Shops::PurchaseResult;

namespace {

constexpr float StartDelay = 0.5f; ///< Seconds.

// Indices into _steps: they must match the order of the AddStep calls in StartEquipmentTutorial.
// The sailing step follows them, at 3.
enum EquipmentStep : size_t { Buy, Mount, Improve };

/// Outright, or by making up the rest with gems.
template <class Item>
bool CanPayFor(const Item& item) {
    Container& port = SceneManager::SceneContainer();
    const PurchaseResult result = port.Resolve<Shops::IPurchaseService<Item>>().CanPurchase(item);
    // Gems are considered only for a lack of resources; a refusal for another reason counts as
    // unable to pay.
    return result == PurchaseResult::Success ||
           (result == PurchaseResult::NotEnoughResources &&
            port.Resolve<Shops::IGemsExchangeable<Item>>().BuildGemsExchangeQuote(item).CanExchange());
}

} // namespace

// Must run before Start, since BeginVisit uses these pointers unchecked. They are not owned, so
// what they point to has to outlive this component.
void PortTutorialManager::Construct(Saves::TutorialSave& tutorialSave, const Saves::ShipsSave& shipsSave,
                                    const Shops::IPurchaseService<StatUpgradeConfig>& upgradesShop,
                                    ::Analytics::AnalyticsWrapper& analyticsWrapper,
                                    UISystem::Screens::ScreenManager& screenManager,
                                    UISystem::Dialogs::DialogsManager& dialogsManager,
                                    Corvane::Port::ShipsController& shipsController) {
    _tutorialSave = &tutorialSave;
    _shipsSave = &shipsSave;
    _upgradesShop = &upgradesShop;
    _analyticsWrapper = &analyticsWrapper;
    _screenManager = &screenManager;
    _dialogsManager = &dialogsManager;
    _shipsController = shipsController;
}

// Cleans up the step alone instead of calling Withdraw, which also uses the hand and the veil
// without checking that they still exist.
void PortTutorialManager::OnDestroy() {
    if (_currentStep != nullptr) {
        _currentStep->Cleanup();
    }
}

Routine PortTutorialManager::BeginVisit() {
    const bool knowsUpgrades = IsCompleted(TutorialType::Upgrade);
    upgradesButton->GetGameObject().SetActive(IsCompleted(TutorialType::Equipment) &&
                                              (knowsUpgrades || CanStartUpgradeTutorial()));
    shopButton->GetGameObject().SetActive(knowsUpgrades);
    const Ref<InventoryManager> inventoryManager =
        _screenManager->GetScreen<UI::Screens::PortScreen>()->inventoryManager;

    co_await Seconds(StartDelay);
    _tutorialDialog = _dialogsManager->GetDialog<PortTutorialDialog>();
    if (!IsCompleted(TutorialType::Equipment)) {
        co_await Until([this] { return IsPortAtRest(); });
        StartEquipmentTutorial(*inventoryManager);
        co_return;
    }

    shopButton->GetGameObject().SetActive(true);
    // Owning a second ship writes the upgrade lesson off as done, without teaching it.
    if (_shipsSave->OwnedShips().size() > 1) {
        _tutorialSave->SetCompleted(TutorialType::Upgrade);
        upgradesButton->GetGameObject().SetActive(true);
    } else if (CanStartUpgradeTutorial()) {
        upgradesButton->GetGameObject().SetActive(true);
        co_await NextFrame(); // Until the buttons are laid out.
        co_await Until([this] { return IsPortAtRest(); });
        // Asked again because the upgrades button already shows during the wait: the player may
        // have bought the upgrade or spent the money meanwhile.
        if (CanStartUpgradeTutorial()) {
            StartUpgradeTutorial(*inventoryManager);
        }
    }
}

bool PortTutorialManager::IsPortAtRest() const {
    // A quick player may have opened a shop or turned to a ship for sale, which the veil would then lock in place.
    return !Input::IsAnyTouchDown() && _dialogsManager->Stack().empty() && _shipsController->IsShowingOwnShip();
}

bool PortTutorialManager::IsCompleted(TutorialType type) const {
    return _tutorialSave->IsTutorialCompleted(type);
}

// Takes Success only, so unlike CanPayFor it does not count a price that gems would have to make
// up.
bool PortTutorialManager::CanStartUpgradeTutorial() const {
    return !IsCompleted(TutorialType::Upgrade) &&
           _upgradesShop->CanPurchase(*tutorialUpgradeConfig) == PurchaseResult::Success;
}

// The returned reference holds only until the next AddStep, which may move the vector's elements.
// The lesson itself sits behind a unique_ptr and keeps its address, as _currentStep needs.
template <class Lesson, class... Args>
PortTutorialManager::Step& PortTutorialManager::AddStep(Args&&... args) {
    return _steps.emplace_back(
        Step{std::make_unique<Lesson>(*hand, _tutorialDialog->Container(), std::forward<Args>(args)...), {}});
}

void PortTutorialManager::StartEquipmentTutorial(InventoryManager& inventoryManager) {
    const auto armory = _dialogsManager->GetDialog<UI::Dialogs::WeaponsShopDialog>();
    const Ref<InventorySlot> dock = inventoryManager.portInventory->slots.at(0);
    const Ref<InventorySlot> bow = inventoryManager.shipInventory->GetSlotsBySide(Ship::ShipSideType::Front).at(0);

    AddStep<MenuTutorialStep>(armoryButton, armory, [dock] { return !dock->IsEmpty(); }).isAffordable = [armory] {
        const auto* const cannon = armory->TutorialModel();
        return cannon == nullptr || CanPayFor(*cannon);
    };
    AddStep<EquipmentTutorialStep>(*dock, *bow);
    // The test runs when the step's turn comes, not here: by then the bow holds a weapon, whose
    // item it dereferences.
    AddStep<WeaponUpgradeTutorialStep>(*bow, *_dialogsManager->GetDialog<UI::Dialogs::WeaponUpgradePopup>())
        .isAffordable = [bow] { return CanPayFor(*bow->Item()); };
    AddStep<GoButtonStep>(goButton);

    // Resumes where an earlier visit stopped. The bow is looked at first: with weapons in both
    // slots the lesson starts at Improve (2), with one in the dock alone at Mount (1).
    StartTutorial(TutorialType::Equipment,
                  !bow->IsEmpty()    ? Improve
                  : !dock->IsEmpty() ? Mount
                                     : Buy,
                  inventoryManager);
}

void PortTutorialManager::StartUpgradeTutorial(InventoryManager& inventoryManager) {
    // Needs no isAffordable, as BeginVisit has just checked the price. Closing the shop at
    // capacity level 0 repeats the step; at level 1 or more it completes.
    AddStep<MenuTutorialStep>(
        upgradesButton, _dialogsManager->GetDialog<UI::Dialogs::UpgradesShopDialog>(), [ships = _shipsSave] {
            return ships->GetSelectedShipData()->GetStatLevel(StatsSystem::Data::StatType::Capacity) > 0;
        });
    StartTutorial(TutorialType::Upgrade, 0, inventoryManager);
}

void PortTutorialManager::StartTutorial(TutorialType type, size_t firstStep, InventoryManager& inventoryManager) {
    _runningTutorialType = type;
    _stepIndex = firstStep;
    // Checked before the veil goes up, so a lesson that the player cannot pay for never covers the
    // screen.
    if (_steps[firstStep].IsAffordable()) {
        inventoryManager.ResetSelection();
        _tutorialDialog->ShowDialog();
        RunStep();
    }
}

void PortTutorialManager::RunStep() {
    if (_stepIndex >= _steps.size()) {
        CompleteTutorial();
        return;
    }
    // Money can run out between steps. If Improve costs too much after mounting, the lesson ends
    // unsaved, and a later visit that finds the bow filled tries Improve again.
    if (!_steps[_stepIndex].IsAffordable()) {
        Withdraw();
        return;
    }
    // Set before the delay, so that a step still waiting is cleaned up too if the scene ends;
    // Cleanup must therefore work without Begin.
    _currentStep = _steps[_stepIndex].lesson.get();
    if (_currentStep->DelayBeforeStart() > 0.0f) {
        StartRoutine(ExecuteAfterDelay());
    } else {
        ExecuteStep(*_currentStep);
    }
}

Routine PortTutorialManager::ExecuteAfterDelay() {
    hand->GetGameObject().SetActive(false);
    co_await Seconds(_currentStep->DelayBeforeStart());
    ExecuteStep(*_currentStep);
}

void PortTutorialManager::ExecuteStep(PortTutorialStep& step) {
    hand->GetGameObject().SetActive(true);
    _analyticsWrapper->TrackTutorialStep(ProgressionStatus::Start, GetTutorialType(), static_cast<int>(_stepIndex));
    // Listeners go on before Begin, since GoButtonStep without a button completes inside it.
    step.OnComplete.Add(this, &PortTutorialManager::OnStepCompleted);
    step.OnAbandoned.Add(this, &PortTutorialManager::Withdraw);
    step.Begin();
}

void PortTutorialManager::OnStepCompleted() {
    // Tracked before the save changes, because GetTutorialType reads the save: Improve completes
    // as Equipment 2, and the next step starts as Upgrade 3.
    _analyticsWrapper->TrackTutorialStep(ProgressionStatus::Complete, GetTutorialType(), static_cast<int>(_stepIndex));
    LeaveStep();
    if (_runningTutorialType == TutorialType::Equipment && _stepIndex == Improve) {
        _tutorialSave->SetCompleted(TutorialType::Equipment);
    }
    ++_stepIndex;
    RunStep();
}

void PortTutorialManager::LeaveStep() {
    // The pointer is cleared before Cleanup, so a second call, as when Withdraw follows a
    // completed step, does nothing.
    if (PortTutorialStep* const step = std::exchange(_currentStep, nullptr)) {
        step->OnComplete.RemoveAll(this);
        step->Cleanup();
    }
}

void PortTutorialManager::CompleteTutorial() {
    if (_runningTutorialType == TutorialType::Upgrade) {
        _tutorialSave->SetCompleted(TutorialType::Upgrade);
    }
    Withdraw();
}

void PortTutorialManager::Withdraw() {
    LeaveStep();
    hand->StopStrategy();
    hand->GetGameObject().SetActive(false);
    _tutorialDialog->Hide({});
}

TutorialType PortTutorialManager::GetTutorialType() const {
    return IsCompleted(TutorialType::Equipment) ? TutorialType::Upgrade : TutorialType::Equipment;
}

} // namespace Corvane::Tutorial::Port
