/*
 * Runs the first voyage on top of the base manager's stages. As a stage begins, its start is
 * tracked, its popup shown and the event that ends it, if it has one, subscribed to. That event
 * leads, at once or after a pause, to OnStageCompleted, which drops the subscriptions and hides
 * the popup with CompleteStage as the callback. Spawned pickups get an arrow and a marker along
 * the way, and the release hint follows the cannon's readiness frame by frame.
 */
#include "Scripts/Tutorial/GameplayTutorialManager.h"

#include "Engine/Core/Log.h"
#include "Engine/Scene/Container.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/RectTransform.h"
#include "Scripts/Analytics/AnalyticsWrapper.h"
#include "Scripts/Economy/Core/CurrencyModel.h"
#include "Scripts/Extensions/TransformExtensions.h"
#include "Scripts/Holding/Hold.h"
#include "Scripts/Markers/AdditionalMarkerTarget.h"
#include "Scripts/PickupObjects/PickupObject.h"
#include "Scripts/PickupObjects/PickupSpawner.h"
#include "Scripts/PoolingSystem/MappedPools/VFXPool.h"
#include "Scripts/Saves/ShipsSave.h"
#include "Scripts/Saves/TutorialSave.h"
#include "Scripts/Saves/WeaponsSave.h"
#include "Scripts/Tutorial/BuoyController.h"
#include "Scripts/Tutorial/StartTutorialConfig.h"
#include "Scripts/Tutorial/TutorialPlayerController.h"
#include "Scripts/Tutorial/TutorialSpawner.h"
#include "Scripts/Tutorial/TutorialTarget.h"
#include "Scripts/Units/Player/Components/PlayerFireComponent.h"
#include "Scripts/VFX/ArrowPointer.h"

namespace Corvane::Tutorial {

using namespace Engine;
using Pickups::PickupObject;
using Platform::ProgressionStatus;
using Saves::TutorialType;

namespace {

constexpr int RewardGems = 25;
constexpr float CompletionDelay = 3.0f; ///< Seconds in which to enjoy the success.
constexpr Vector3 HintPulseScale{1.2f, 1.2f, 1.0f};
constexpr float HintTweenDuration = 0.2f;

} // namespace

void GameplayTutorialManager::Construct(Container& container, Saves::TutorialSave& tutorialSave,
                                        Saves::ShipsSave& shipsSave, Saves::WeaponsSave& weaponsSave,
                                        ::Analytics::AnalyticsWrapper& analyticsWrapper,
                                        Economy::CurrencyModel& currencyModel) {
    // Fills in what the base class needs for itself, as this override takes only its own
    // dependencies.
    container.Inject<BaseTutorialManager>(*this);
    _tutorialSave = &tutorialSave;
    _shipsSave = &shipsSave;
    _weaponsSave = &weaponsSave;
    _analyticsWrapper = &analyticsWrapper;
    _currencyModel = &currencyModel;
}

void GameplayTutorialManager::Awake() {
    BaseTutorialManager::Awake();
    Pickups::PickupSpawner::OnPickupSpawned().Add(this, &GameplayTutorialManager::OnPickupSpawned);
    // It sets out with the scene, and may arrive before its stage has begun.
    TutorialPlayerController::OnAutopilotFinished().Add(this, [this] { _hasAutopilotFinished = true; });
}

void GameplayTutorialManager::Update() {
    const bool canShoot = fireComponent->CanShot();
    // Acts only on a change: exchange stores the new value and returns the old one. If CanShot
    // stays true for 100 frames, the hint is shown once and its tween is not restarted.
    if (std::exchange(_isReleaseVisible, canShoot) != canShoot) {
        canShoot ? ShowReleaseHint() : HideReleaseHint();
    }
}

void GameplayTutorialManager::OnStageBegin(int stageIndex) {
    const StartTutorialTrigger trigger = StartConfig().Item(stageIndex).trigger;
    _analyticsWrapper->TrackTutorialStep(ProgressionStatus::Start, TutorialType::Base, stageIndex);
    // Stages count from 0, so with five of them this holds at index 4, while that stage is still
    // to be played.
    if (stageIndex + 1 == config->Length()) {
        FinishVoyage();
    }
    ShowPopup(stageIndex, trigger == StartTutorialTrigger::Button);
    SubscribeCurrentStage();
}

const StartTutorialConfig& GameplayTutorialManager::StartConfig() const {
    // A cast to a reference throws std::bad_cast if the config is of another type.
    return dynamic_cast<const StartTutorialConfig&>(*config);
}

void GameplayTutorialManager::FinishVoyage() {
    Log::Info("Activate Jetty");
    jetty->SetActive(true);
    if (_tutorialSave->IsTutorialCompleted(TutorialType::Base)) {
        return; // The cloud has brought back an earlier game meanwhile, whose fleet must stay.
    }
    // Completion is recorded before the fleet is cleared and the gems are added, so the test above
    // stops a later pass from doing either again.
    _tutorialSave->SetCompleted(TutorialType::Base);
    Saves::TutorialSave::NotifyUpdated();
    _shipsSave->ClearAll();
    _weaponsSave->ClearAll();
    _currencyModel->Add(Economy::CurrencyType::Gems, RewardGems);
}

void GameplayTutorialManager::SubscribeCurrentStage() {
    switch (StartConfig().Item(CurrentStageIndex()).trigger) {
    case StartTutorialTrigger::Button:
        break;
    case StartTutorialTrigger::AllBuoysCollected:
        buoyController->GetGameObject().SetActive(true);
        // Subscribing after the activation is still in time, since the controller waits a frame
        // before it shows its first buoy.
        buoyController->OnBuoysCollected.Add(this, &GameplayTutorialManager::OnStageCompleted);
        break;
    case StartTutorialTrigger::EnemyDestroyed:
        tutorialTarget->GetGameObject().SetActive(true);
        tutorialTarget->OnDeath.Add(this, &GameplayTutorialManager::DelayedComplete);
        break;
    case StartTutorialTrigger::EnemyLooted:
        tutorialSpawner->GetGameObject().SetActive(true);
        hold->OnConsumed.Add(this, &GameplayTutorialManager::OnPickupConsumed);
        break;
    case StartTutorialTrigger::AutopilotFinished:
        // The event may have been raised before this stage, and waiting for it again could leave
        // the stage without an end. The flag set in Awake tells the two cases apart.
        if (_hasAutopilotFinished) {
            OnStageCompleted();
        } else {
            TutorialPlayerController::OnAutopilotFinished().Add(this, &GameplayTutorialManager::OnStageCompleted);
        }
        break;
    }
}

// Clears every source whatever the stage was, so no switch has to be kept in step with
// SubscribeCurrentStage. The autopilot handler is removed by name because Awake has another
// listener on that event under the same owner, which must stay.
void GameplayTutorialManager::UnsubscribeCurrentStage() {
    buoyController->OnBuoysCollected.RemoveAll(this);
    tutorialTarget->OnDeath.RemoveAll(this);
    hold->OnConsumed.RemoveAll(this);
    TutorialPlayerController::OnAutopilotFinished().Remove(this, &GameplayTutorialManager::OnStageCompleted);
}

// The step is tracked before CompleteStage is called, while the index still names the finished
// stage. Unsubscribing before the popup hides keeps a repeated event from completing the stage
// twice.
void GameplayTutorialManager::OnStageCompleted() {
    _analyticsWrapper->TrackTutorialStep(ProgressionStatus::Complete, TutorialType::Base, CurrentStageIndex());
    UnsubscribeCurrentStage();
    HidePopup({this, &GameplayTutorialManager::CompleteStage});
}

void GameplayTutorialManager::DelayedComplete() {
    // A second call during the pause is dropped; otherwise two routines would each complete a
    // stage.
    if (!_completion.IsRunning()) {
        _completion = StartRoutine(CompleteAfterPause());
    }
}

Routine GameplayTutorialManager::CompleteAfterPause() {
    co_await Seconds(CompletionDelay);
    OnStageCompleted();
}

void GameplayTutorialManager::OnPickupSpawned(PickupObject& pickup) {
    if (!_pickupPointer) {
        _pickupPointer = fxPool->GetFromPool<VFX::ArrowPointer>(VFX::VFXType::ArrowPointer);
    }
    // The newest pickup goes to the back and takes over the arrow, even if older ones are still
    // afloat.
    _activePickups.emplace_back(pickup);
    PointAt(pickup);
}

void GameplayTutorialManager::OnPickupConsumed(PickupObject& pickup) {
    // The arrow falls back to the newest pickup left. With A, B and C afloat, taking C points it
    // at B; taking A leaves it on C.
    std::erase(_activePickups, &pickup);
    if (!_activePickups.empty()) {
        PointAt(*_activePickups.back());
        return;
    }
    DelayedComplete();
    // Emptying the field as the arrow goes back makes the next spawned pickup fetch a new one from
    // the pool.
    if (const Ref<VFX::ArrowPointer> pointer = std::exchange(_pickupPointer, nullptr)) {
        pointer->ReturnToPool();
    }
}

void GameplayTutorialManager::PointAt(PickupObject& pickup) {
    _pickupPointer->SetTarget(pickup.GetTransform());
    SetAdditionalTarget(pickup);
}

void GameplayTutorialManager::SetAdditionalTarget(PickupObject& pickup) {
    // One pickup at a time carries the marker, so the previous component goes before a new one is
    // added.
    if (_currentPickupTarget) {
        _currentPickupTarget->SetEnabled(false); // Which takes its marker away.
        _currentPickupTarget->DestroyComponent();
    }
    _currentPickupTarget = pickup.GetGameObject().AddComponent<Markers::AdditionalMarkerTarget>();
    _currentPickupTarget->AddMarker(*_screenManager);
}

void GameplayTutorialManager::ShowReleaseHint() const {
    releaseText->GetGameObject().SetActive(true);
    TransformExtensions::Bounce(*releaseText, Vector3::One, HintPulseScale, HintTweenDuration, Tween::Endless);
}

void GameplayTutorialManager::HideReleaseHint() const {
    TransformExtensions::ResetBounce(*releaseText, Vector3::One);
    // The text is deactivated when the tween ends, so that the shrinking can be seen. InBack makes
    // it swell slightly before it shrinks.
    Tweens::Scale(releaseText, 0.0f, HintTweenDuration)
        .SetEase(Ease::InBack)
        .OnComplete({this, [this] { releaseText->GetGameObject().SetActive(false); }});
}

} // namespace Corvane::Tutorial
