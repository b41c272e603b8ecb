/*
 * Runs the boarding lesson on top of the stage logic of BaseTutorialManager. A stage spawns ships
 * and listens for a boarding or a dead crew; the handler then shows that stage's popup after a
 * delay, and its button begins the next stage. Beside this, a routine polls the ships to replace a
 * lost one and to mark the nearest. The lesson changes state that outlives it, such as suspended
 * saving, paused questlines and the boarding cooldown, and OnDestroy puts this back whether or not
 * the lesson was finished.
 */
#include "Scripts/Tutorial/Boarding/BoardingTutorialManager.h"

#include "Engine/Scene/Container.h"
#include "Engine/UI/RectTransform.h"
#include "Scripts/Analytics/AnalyticsWrapper.h"
#include "Scripts/Crew/CrewComponent.h"
#include "Scripts/Crew/PlayerBoardingCooldown.h"
#include "Scripts/Holding/Hold.h"
#include "Scripts/Markers/AdditionalMarkerTarget.h"
#include "Scripts/Questlines/Core/QuestlinePanelLayoutController.h"
#include "Scripts/Questlines/Core/QuestlineRunner.h"
#include "Scripts/Questlines/Core/QuestlineSO.h"
#include "Scripts/Questlines/Core/QuestlinesCoordinator.h"
#include "Scripts/Questlines/Core/SceneQuestlinesView.h"
#include "Scripts/Questlines/Corvane/GameEventsService.h"
#include "Scripts/Questlines/Corvane/UI/QuestlineView.h"
#include "Scripts/Saves/Core/SaveService.h"
#include "Scripts/Saves/TutorialSave.h"
#include "Scripts/Tutorial/Boarding/BoardingTutorialConfig.h"
#include "Scripts/Tutorial/Boarding/BoardingTutorialSpawner.h"
#include "Scripts/UI/Dialogs/BoardingLootDialog.h"
#include "Scripts/UISystem/Dialogs/DialogsManager.h"
#include "Scripts/Units/Enemies/EnemyController.h"
#include "Scripts/Units/Enemies/FSM/States/BoardableState.h"
#include "Scripts/Units/Player/Components/PlayerFireComponent.h"
#include "Scripts/Units/Player/PlayerController.h"

#include <limits>

namespace Corvane::Tutorial::Boarding {

using namespace Engine;
using Platform::ProgressionStatus;
using Questlines::Core::QuestlineRunner;
using Questlines::Core::QuestlineSO;
using Saves::SaveService;
using Saves::TutorialType;
using UI::Dialogs::BoardingLootDialog;
using Units::Enemies::EnemyController;
using Units::Enemies::FSM::States::BoardableState;

namespace {

constexpr std::string_view HoldAmountKey = "HoldAmount";
// Stands for "no entry in the store". It has to differ from real amounts, zero included: a stored
// 0 is written back as 0, while a missing entry is deleted again.
constexpr int NoHoldAmount = std::numeric_limits<int>::min();
constexpr float LessonCooldown = 0.5f;
constexpr float PopupDelay = 2.0f;
constexpr float ClosingPopupDelay = 1.0f;
// Also the step by which _lostFor grows, so the polling routine must wait for just this long
// between two calls of ReplaceLostShip.
constexpr float MarkerInterval = 0.2f;
/// Seconds in which a lost ship is seen going down before the next one comes.
constexpr float ReplacementDelay = 1.5f;

// Copies field by field and leaves the source asset untouched. A field added to QuestlineSO has to
// be added here too, or the shortened questline goes without it. With fewer than two quests
// nothing is removed.
std::unique_ptr<QuestlineSO> CopyWithoutSecondQuest(const QuestlineSO& source) {
    auto copy = std::make_unique<QuestlineSO>();
    copy->name = source.name;
    copy->questlineId = source.questlineId;
    copy->type = source.type;
    copy->priority = source.priority;
    copy->hideFromHUD = source.hideFromHUD;
    copy->startCondition = source.startCondition;
    copy->endCondition = source.endCondition;
    copy->quests = source.quests;
    if (copy->quests.size() > 1) {
        copy->RemoveQuestAt(1);
    }
    return copy;
}

// A ship that is gone, switched off in the hierarchy or dead counts as not afloat.
bool IsAfloat(const Ref<EnemyController>& enemy) {
    return enemy && enemy->GetGameObject().IsActiveInHierarchy() && !enemy->unitEntity->IsDead();
}

} // namespace

bool BoardingTutorialManager::IsCageShip(const Interfaces::IUnit& ship) {
    return IsTutorialActive() && CageEnemyInstance() && CageEnemyInstance()->unitEntity.Get() == &ship;
}

bool BoardingTutorialManager::IsOpenShip(const Interfaces::IUnit& ship, int index) {
    return IsTutorialActive() && Instance() && Instance()->spawner &&
           Instance()->spawner->GetOpenEnemyIndex(ship) == index;
}

// Defaulted in this file, where QuestlineRunner and QuestlineSO are complete types, as the
// destruction of the unique_ptr members needs.
BoardingTutorialManager::BoardingTutorialManager() = default;
BoardingTutorialManager::~BoardingTutorialManager() = default;

void BoardingTutorialManager::Construct(Container& container, Saves::TutorialSave& tutorialSave,
                                        Questlines::Corvane::GameEventsService& gameEvents,
                                        Questlines::Core::QuestlinesCoordinator* questlinesCoordinator,
                                        Questlines::Core::QuestContext& questContext,
                                        ::Analytics::AnalyticsWrapper& analyticsWrapper,
                                        Questlines::Core::IQuestActionHandler* actionHandler) {
    // Fills in the base class's dialogs and screen managers, which Awake and the markers rely on.
    // The coordinator and the action handler come as pointers and may be null.
    container.Inject<BaseTutorialManager>(*this);
    _tutorialSave = &tutorialSave;
    _gameEvents = &gameEvents;
    _questlinesCoordinator = questlinesCoordinator;
    _questContext = &questContext;
    _analyticsWrapper = &analyticsWrapper;
    _actionHandler = actionHandler;
}

const BoardingTutorialConfig& BoardingTutorialManager::BoardingConfig() const {
    // Throws std::bad_cast when the config assigned to the base field is of another kind.
    return dynamic_cast<const BoardingTutorialConfig&>(*config);
}

void BoardingTutorialManager::Awake() {
    BaseTutorialManager::Awake();
    Shared().instance = this;
    Shared().isTutorialActive = true;
    _dialogsManager->OnOpenDialog.Add(this, &BoardingTutorialManager::OnDialogOpened);
}

void BoardingTutorialManager::Start() {
    StartRoutine(SetUp());
    BaseTutorialManager::Start();
}

Routine BoardingTutorialManager::SetUp() {
    SaveService::SetSavingSuspended(true);
    // Read before the lesson can change the hold, so that an unfinished lesson can be undone by
    // RestoreHoldAmount.
    _backupHoldAmount = SaveService::LoadInt(HoldAmountKey, NoHoldAmount);
    co_await NextFrame();

    Crew::PlayerBoardingCooldown::SetOverrideCooldownDuration(LessonCooldown);
    if (player && fireComp) {
        fireComp->ClearAllCannons();
    }
    if (_questlinesCoordinator != nullptr) {
        // The runners are only paused, not ended; OnDestroy resumes them.
        for (const Ref<QuestlineRunner>& runner : _questlinesCoordinator->Runners()) {
            runner->Pause();
        }
    }
    if (sceneQuestlinesView) {
        sceneQuestlinesView->DestroyComponent();
    }
    if (questlinesPanel) {
        // Walks a copy of the list, as destroying a child may change the panel's own one during
        // the loop.
        for (Transform* child : std::vector(questlinesPanel->Children())) {
            child->GetGameObject().SetActive(false);
            child->GetGameObject().Destroy();
        }
    }
    SetUpQuestline();
    _markerUpdateRoutine = StartRoutine(UpdateNearestMarker());
}

void BoardingTutorialManager::SetUpQuestline() {
    if (tutorialQuestline == nullptr) {
        return;
    }
    const QuestlineSO* questline = tutorialQuestline;
    if (skipCageShipStage) {
        // Kept in a member, so that the copy outlives this method just as the runner built from it
        // does.
        _questlineCopy = CopyWithoutSecondQuest(*tutorialQuestline);
        questline = _questlineCopy.get();
    }
    _tutorialRunner = std::make_unique<QuestlineRunner>(*questline);
    _tutorialRunner->Init(*_questContext, nullptr, nullptr);
    if (questlineViewTemplate && questlinesPanel) {
        // Injected from the scene's container as it is made.
        Questlines::Corvane::UI::QuestlineView& view = questlineViewTemplate.Instantiate(questlinesPanel);
        view.actionHandler = _actionHandler;
        view.screenManager = _screenManager;
        view.Bind(*_tutorialRunner);
        _tutorialView = view;
        UpdatePanelHeight();
    }
    // Subscribed before the start, so that a questline which completes while starting is still
    // noticed.
    _tutorialRunner->OnCompleted.Add(this, &BoardingTutorialManager::OnTutorialQuestlineCompleted);
    _tutorialRunner->StartManually();
}

void BoardingTutorialManager::OnTutorialQuestlineCompleted(QuestlineRunner& /*runner*/) {
    // The field is emptied in the same step, so the view is taken down once even if this is called
    // again.
    if (const Ref<Questlines::Corvane::UI::QuestlineView> view = std::exchange(_tutorialView, nullptr)) {
        view->GetGameObject().SetActive(false);
        view->GetGameObject().Destroy();
    }
    UpdatePanelHeight();
}

void BoardingTutorialManager::UpdatePanelHeight() const {
    if (!questlinesPanel) {
        return;
    }
    if (const auto layout = questlinesPanel->GetComponent<Questlines::Core::QuestlinePanelLayoutController>()) {
        layout->UpdateHeight();
    }
}

void BoardingTutorialManager::OnStageBegin(int stageIndex) {
    // BeginStage has compared the index with the config's length already; Item would throw for one
    // out of range.
    switch (BoardingConfig().Item(stageIndex).trigger) {
    case BoardingTutorialTrigger::ShowPopup:
        ShowPopup(stageIndex, /*completeOnButton=*/true);
        break;
    case BoardingTutorialTrigger::WaitThreeOpenShipsBoarded:
        spawner->SpawnOpenShip(0);
        // The count is also the index of the awaited ship: 0 while the first is out, 1 for the
        // second, 2 for the third.
        _boardedOpenShipsCount = 0;
        _analyticsWrapper->TrackTutorialStep(ProgressionStatus::Start, TutorialType::Boarding, 0);
        _gameEvents->OnShipBoarded.Add(this, &BoardingTutorialManager::OnOpenShipBoarded);
        break;
    case BoardingTutorialTrigger::WaitCageCrewDead:
        if (fireComp && grapeshotCannon != nullptr) {
            fireComp->ClearAndEquipCannonsOnAllSides(*grapeshotCannon);
        }
        spawner->SpawnCageShip();
        if (const auto crew = spawner->CageEnemy()->GetCrewComponent()) {
            crew->OnCrewDead.Add(this, &BoardingTutorialManager::OnCageCrewDead);
        }
        break;
    case BoardingTutorialTrigger::WaitCageShipBoarded:
        BoardableState::SetDisableAutoDeathForTutorial(true);
        // The ship may have been boarded before this stage began. That event will not come again,
        // so the state is asked first and the event is awaited only if it is still to happen.
        if (IsCageShipBoarded()) {
            ShowPopupAfterLootDialog();
        } else {
            _gameEvents->OnShipBoarded.Add(this, &BoardingTutorialManager::OnCageShipBoarded);
        }
        break;
    }
}

void BoardingTutorialManager::OnOpenShipBoarded(const Units::Data::AIUnitModel* /*model*/) {
    // The old count is the index of the ship just boarded. On the second boarding, boarded is 1
    // and the count becomes 2, so step 1 is completed, slot 1 is cleared, and ship 2 is spawned
    // and its step started. On the third the count is 3 and the listening ends.
    const int boarded = _boardedOpenShipsCount++;
    _analyticsWrapper->TrackTutorialStep(ProgressionStatus::Complete, TutorialType::Boarding, boarded);
    spawner->ClearOpenEnemy(boarded);
    if (_boardedOpenShipsCount > 2) {
        _gameEvents->OnShipBoarded.Remove(this, &BoardingTutorialManager::OnOpenShipBoarded);
        if (skipCageShipStage) {
            StartRoutine(CompleteDirectly());
        } else {
            ShowPopupAfterLootDialog();
        }
        return;
    }
    spawner->SpawnOpenShip(_boardedOpenShipsCount);
    _analyticsWrapper->TrackTutorialStep(ProgressionStatus::Start, TutorialType::Boarding, _boardedOpenShipsCount);
}

void BoardingTutorialManager::OnCageCrewDead() {
    // Remembered for ReplaceLostShip, which must not ask the player to defeat the crew a second
    // time.
    _isCageCrewDead = true;
    if (const auto cage = spawner->CageEnemy(); cage && cage->GetCrewComponent()) {
        cage->GetCrewComponent()->OnCrewDead.Remove(this, &BoardingTutorialManager::OnCageCrewDead);
    }
    ShowPopupAfter(PopupDelay);
}

void BoardingTutorialManager::OnCageShipBoarded(const Units::Data::AIUnitModel* /*model*/) {
    _gameEvents->OnShipBoarded.Remove(this, &BoardingTutorialManager::OnCageShipBoarded);
    ShowPopupAfterLootDialog();
}

bool BoardingTutorialManager::IsCageShipBoarded() const {
    const Ref<EnemyController> cage = spawner->CageEnemy();
    return cage && (cage->unitEntity->IsBoarded() || cage->unitEntity->WasBoarded());
}

// Finds the ship that the lesson still needs but that went down without being boarded, and returns
// null when there is none. A boarded ship has served its purpose, so its loss does not count.
Ref<EnemyController> BoardingTutorialManager::LostAwaitedShip() const {
    if (_isCompleted || CurrentStageIndex() >= config->Length()) {
        return nullptr;
    }
    if (BoardingConfig().Item(CurrentStageIndex()).trigger == BoardingTutorialTrigger::WaitThreeOpenShipsBoarded) {
        if (_boardedOpenShipsCount >= BoardingTutorialSpawner::OpenShipCount) {
            return nullptr;
        }
        // Empty while a zone spawner looks for open water.
        const Ref<EnemyController> awaited = spawner->OpenEnemies()[static_cast<size_t>(_boardedOpenShipsCount)];
        return awaited && !IsAfloat(awaited) && !awaited->unitEntity->WasBoarded() ? awaited : nullptr;
    }
    const Ref<EnemyController> cage = spawner->CageEnemy();
    // From the crew stage on, every later stage counts too, so a cage ship that sinks behind a
    // popup or during a delay is also replaced, as long as it has not been boarded.
    const bool isAwaited = CurrentStageIndex() >= BoardingTutorialConfig::CageCrewStage && cage;
    return isAwaited && !IsAfloat(cage) && !IsCageShipBoarded() ? cage : nullptr;
}

void BoardingTutorialManager::ReplaceLostShip() {
    const Ref<EnemyController> lost = LostAwaitedShip();
    // Counts unbroken loss and falls back to zero as soon as no ship is missing. With steps of 0.2
    // and a delay of 1.5, seven polls give 1.4 and the eighth reaches 1.6, which brings the new
    // ship.
    _lostFor = lost ? _lostFor + MarkerInterval : 0.0f;
    if (_lostFor < ReplacementDelay) {
        return;
    }
    _lostFor = 0.0f;
    // Lost cannot be null here, as a zero _lostFor has returned above. A ship other than the cage
    // ship must then be the open one at the current index.
    if (lost != spawner->CageEnemy()) {
        spawner->SpawnOpenShip(_boardedOpenShipsCount);
        return;
    }
    // The old crew is let go before SpawnCageShip, after which CageEnemy() is expected to give the
    // new ship.
    if (const auto crew = lost->GetCrewComponent()) {
        crew->OnCrewDead.Remove(this, &BoardingTutorialManager::OnCageCrewDead);
    }
    spawner->SpawnCageShip();
    const auto crew = spawner->CageEnemy()->GetCrewComponent();
    if (!crew) {
        return;
    }
    // No listener is added in this case, so killing the new crew does not run OnCageCrewDead and
    // its popup again.
    if (_isCageCrewDead) {
        crew->ChangeHealth(-crew->MaxHealth()); // As they were when their ship went down.
    } else {
        crew->OnCrewDead.Add(this, &BoardingTutorialManager::OnCageCrewDead);
    }
}

void BoardingTutorialManager::ShowPopupAfterLootDialog() {
    if (!IsLootDialogActive()) {
        ShowPopupAfter(PopupDelay);
        return;
    }
    _dialogsManager->OnCloseDialog.Add(this, &BoardingTutorialManager::OnDialogClosedBeforePopup);
}

void BoardingTutorialManager::OnDialogClosedBeforePopup(UISystem::Dialogs::BaseDialog& dialog) {
    // Other dialogs may close in the meantime; the subscription stays until the loot dialog does,
    // and then goes, so that later loot brings no further popup.
    if (dynamic_cast<BoardingLootDialog*>(&dialog) != nullptr) {
        _dialogsManager->OnCloseDialog.Remove(this, &BoardingTutorialManager::OnDialogClosedBeforePopup);
        ShowPopupAfter(PopupDelay);
    }
}

bool BoardingTutorialManager::IsLootDialogActive() const {
    const Ref<BoardingLootDialog> dialog = _dialogsManager->GetDialog<BoardingLootDialog>();
    return dialog && dialog->GetGameObject().IsActiveInHierarchy();
}

void BoardingTutorialManager::ShowPopupAfter(float seconds) {
    StartRoutine(DelayedPopup(seconds));
}

Routine BoardingTutorialManager::DelayedPopup(float seconds) {
    co_await Seconds(seconds);
    // A boarding within the delay makes the crew's popup out of date. The next stage then finds
    // the ship boarded and schedules its own popup, and as the index is now 3, this branch is not
    // taken twice.
    if (CurrentStageIndex() == BoardingTutorialConfig::CageCrewStage && IsCageShipBoarded()) {
        JumpToStage(BoardingTutorialConfig::CageShipStage); // Boarded before the crew's popup came.
    } else {
        ShowPopup(CurrentStageIndex(), /*completeOnButton=*/true);
    }
}

Routine BoardingTutorialManager::CompleteDirectly() {
    if (IsLootDialogActive()) {
        bool isClosed = false;
        // The lambda refers to a local of this routine, so it has to be removed once the wait is
        // over, before the routine ends and the flag with it.
        _dialogsManager->OnCloseDialog.Add(this, [&isClosed](UISystem::Dialogs::BaseDialog& dialog) {
            isClosed = isClosed || dynamic_cast<BoardingLootDialog*>(&dialog) != nullptr;
        });
        co_await Until([&isClosed] { return isClosed; });
        _dialogsManager->OnCloseDialog.RemoveAll(this);
    }
    co_await Seconds(ClosingPopupDelay);
    // Moves to the last stage without beginning it, so its trigger is not set up. With five stages
    // the index becomes 4, and the button's CompleteStage raises it to 5, which completes the
    // lesson.
    SetStageIndex(config->Length() - 1);
    ShowPopup(config->Length() - 1, /*completeOnButton=*/true);
}

void BoardingTutorialManager::OnDialogOpened(UISystem::Dialogs::BaseDialog& dialog) {
    if (auto* const loot = dynamic_cast<BoardingLootDialog*>(&dialog)) {
        StartRoutine(HideX2ButtonNextFrame(*loot));
    }
}

// Takes a Ref and not a plain reference, since the dialog may be gone by the next frame.
Routine BoardingTutorialManager::HideX2ButtonNextFrame(Ref<BoardingLootDialog> dialog) {
    co_await NextFrame();
    if (dialog) {
        dialog->HideX2Button(); // The lesson offers no doubling.
    }
}

Routine BoardingTutorialManager::UpdateNearestMarker() {
    // Ends by itself once the player's ship is gone. Replacement comes before marking, so that a
    // new ship already among the active enemies can be marked in the same round.
    while (player) {
        ReplaceLostShip();
        MarkNearestEnemy();
        co_await Seconds(MarkerInterval);
    }
}

void BoardingTutorialManager::MarkNearestEnemy() {
    const Vector3 own = player->GetTransform().Position();
    Ref<EnemyController> nearest;
    float nearestDistance = 0.0f;
    for (const Ref<EnemyController>& enemy : spawner->GetActiveEnemies()) {
        // Squared distances order the ships just as true ones would, without a square root: 3 and
        // 5 compare as 9 and 25.
        const float distance = (enemy->GetTransform().Position() - own).SqrMagnitude();
        if (!enemy->unitEntity->IsBoarded() && (!nearest || distance < nearestDistance)) {
            nearest = enemy;
            nearestDistance = distance;
        }
    }
    Ref<Markers::AdditionalMarkerTarget> marker;
    if (nearest) {
        marker = nearest->GetComponent<Markers::AdditionalMarkerTarget>();
        if (!marker) {
            marker = nearest->GetGameObject().AddComponent<Markers::AdditionalMarkerTarget>();
        }
    }
    // The same ship is mostly nearest for many rounds, and its marker is then left alone. With no
    // ship left, marker is empty and the old one is removed below.
    if (marker == _currentMarker) {
        return;
    }
    if (_currentMarker) {
        _currentMarker->SetEnabled(false);
        _currentMarker->DestroyComponent();
    }
    _currentMarker = marker;
    if (marker) {
        marker->SetEnabled(true);
        marker->AddMarker(*_screenManager);
    }
}

void BoardingTutorialManager::OnTutorialComplete() {
    // From here on no ship is replaced, and OnDestroy keeps the session's saves instead of
    // reverting them.
    _isCompleted = true;
    // Saving has to be resumed before the writes below, as a suspended store would drop them.
    SaveService::SetSavingSuspended(false);
    SaveService::SaveAll();
    if (player && player->hold) {
        player->hold->SaveAmounts(); // Its writes were dropped while the lesson ran.
    }
    BoardableState::SetDisableAutoDeathForTutorial(false);
    _tutorialSave->SetCompleted(TutorialType::Boarding);
    Saves::TutorialSave::NotifyUpdated();
    jetty->SetActive(true);
    jetty->AddComponent<Markers::AdditionalMarkerTarget>().AddMarker(*_screenManager);
}

// Removes this object from each event it may have joined, whichever stage the lesson was left in,
// so that no handler is called on a destroyed manager.
void BoardingTutorialManager::StopListening() {
    _dialogsManager->OnOpenDialog.RemoveAll(this);
    _dialogsManager->OnCloseDialog.RemoveAll(this);
    _gameEvents->OnShipBoarded.RemoveAll(this);
    if (spawner && spawner->CageEnemy()) {
        if (const auto crew = spawner->CageEnemy()->GetCrewComponent()) {
            crew->OnCrewDead.RemoveAll(this);
        }
    }
}

void BoardingTutorialManager::OnDestroy() {
    Shared().instance = nullptr;
    StopListening();
    BoardableState::SetDisableAutoDeathForTutorial(false);
    if (_questlinesCoordinator != nullptr) {
        for (const Ref<QuestlineRunner>& runner : _questlinesCoordinator->Runners()) {
            runner->Resume();
        }
    }
    if (_tutorialRunner) {
        // The listener goes before the runner, so that tearing the runner down cannot call back
        // into this object.
        _tutorialRunner->OnCompleted.RemoveAll(this);
        _tutorialRunner.reset();
    }
    // An empty optional lifts the override, and the usual cooldown applies again.
    Crew::PlayerBoardingCooldown::SetOverrideCooldownDuration(std::nullopt);
    // A lesson left early takes back the session's changes; the hold amount follows separately at
    // the end.
    if (!_isCompleted) {
        SaveService::RevertAllInSession();
    }
    _markerUpdateRoutine.Stop();
    Shared().isTutorialActive = false;
    Shared().cageEnemy = nullptr;
    SaveService::SetSavingSuspended(false);
    if (!_isCompleted) {
        RestoreHoldAmount(); // Only now, as a suspended store takes no writes.
    }
}

void BoardingTutorialManager::RestoreHoldAmount() const {
    if (_backupHoldAmount == NoHoldAmount) {
        SaveService::DeleteEntry(HoldAmountKey);
    } else {
        SaveService::SaveInt(HoldAmountKey, _backupHoldAmount);
    }
}

} // namespace Corvane::Tutorial::Boarding
