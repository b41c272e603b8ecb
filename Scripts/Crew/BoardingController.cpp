/*
 * Runs one ship's boarding of another, from contact to outcome. Update and the collision relay
 * feed TryBoardCandidate, which leads to StartBoarding and the BoardingFlow routine: docking
 * first, then a capture, a crossing or the configured process. _isBoarding bars a second boarding
 * until ResetState clears it. The outcome handler receives ResetState as a callback, while the
 * death of either ship during a boarding goes through AbortBoarding. Construct has to come before
 * Init, which uses its settings and services.
 */
#include "Scripts/Crew/BoardingController.h"

#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Scene/StateMachine.h"
#include "Engine/Scene/Time.h"
#include "Scripts/Crew/BoardingDockingService.h"
#include "Scripts/Crew/BoardingRewardsService.h"
#include "Scripts/Crew/BoardingVisualPresenter.h"
#include "Scripts/Crew/CrewSkirmishManager.h"
#include "Scripts/Crew/PlayerBoardingCooldown.h"
#include "Scripts/Game/CoroutineRunner.h"
#include "Scripts/Game/GameSettings.h"
#include "Scripts/Game/Layers.h"
#include "Scripts/Ship/Components/SailsVisualizer.h"
#include "Scripts/Ship/ShipController.h"
#include "Scripts/Tutorial/Boarding/BoardingTutorialManager.h"
#include "Scripts/Units/Enemies/EnemyController.h"
#include "Scripts/Utils/CollisionRelay.h"

namespace Corvane::Crew {

using namespace Engine;
using namespace BoardingParty;

namespace {

constexpr float GrappleReach = 6.5f; ///< From the own hull to the other ship's centre.

// A ship without defenders is taken once it is this near, or has had this long to come; then the boarders cross.
constexpr float SafeCaptureGap = 1.0f;
constexpr float SafeCaptureTimeout = 2.0f;
constexpr float CrossingSeconds = 0.5f;

// Empty for a ship that has no EnemyController, or whose controller has no state machine.
std::string StateNameOf(const Interfaces::IShipUnit& ship) {
    const auto enemy = ship.GetTransform().GetComponent<Units::Enemies::EnemyController>();
    return std::string(enemy && enemy->GetStateMachine() != nullptr ? enemy->GetStateMachine()->ActiveStateName() : "");
}

/// A ship that is gone by the end of the fight has her sails let go when her hull returns to its pool.
void HoldSailsFurled(const Ref<Interfaces::IShipUnit>& ship, bool isHeld) {
    // An empty ship is allowed, and ResetState relies on that when no target is set.
    if (const Ref<Ship::ShipController> hull = ship ? ship->ShipInstance() : nullptr; hull && hull->sailsController) {
        hull->sailsController->HoldFurled(isHeld);
    }
}

} // namespace

void BoardingController::Construct(BoardingRewardsService& rewards, UISystem::Dialogs::DialogsManager& dialogsManager,
                                   Questlines::Corvane::GameEventsService& gameEventsService,
                                   Game::CoroutineRunner& coroutineRunner, const Game::GameSettings& gameSettings) {
    _rewards = rewards;
    _dialogsManager = &dialogsManager;
    _gameEventsService = &gameEventsService;
    _coroutineRunner = coroutineRunner;
    _gameSettings = &gameSettings;
}

void BoardingController::Init(ShipRef unit, Ref<CollisionRelay> shipInstanceCollisionRelay) {
    _unit = unit;
    _hasPlayerCooldown = static_cast<bool>(GetComponent<PlayerBoardingCooldown>());
    _visuals = std::make_unique<BoardingVisualPresenter>(vfxPool, *_dialogsManager, uiPool);
    _detector.emplace(unit, *_gameSettings, skirmish);
    // Without docking there is no outcome handler and no subscription either, so Update and
    // StartBoarding test docking before they go on.
    if (!docking) {
        SetEnabled(false);
        return;
    }
    _outcomeHandler.emplace(*_coroutineRunner, *_rewards, *_gameEventsService, *docking, *_visuals);
    if (_gameSettings->enableBoarding && shipInstanceCollisionRelay) {
        shipInstanceCollisionRelay->OnStay.Add(this, &BoardingController::HandleCollisionStay);
    }
    unit->OnDeath.Add(this, &BoardingController::HandlePlayerDeath);
    skirmish->Init(unit);
}

void BoardingController::Update() {
    // A ship with no crew to send across boards nobody, so it need not look about for a ship to board.
    if (_isBoarding || !_unit || _unit->IsDead() || !_gameSettings->enableBoarding || !docking || !IsCrewed(*_unit)) {
        return;
    }
    // A ship 12 long and 4 wide searches 12 + 6.5 = 18.5 units around its centre. This is only the
    // coarse pass; TryBoardCandidate then measures against the hull's capsule.
    const float radius = std::max(_unit->GetShipLength(), _unit->GetShipWidth()) + GrappleReach;
    const int count =
        Physics::OverlapSphere(_unit->GetTransform().Position(), radius, _overlapResults, LayerMask{Layers::Ship});
    // Only the first count entries belong to this query; the rest of the buffer may hold older
    // results.
    for (const Ref<Collider>& other : std::span(_overlapResults).first(static_cast<size_t>(count))) {
        TryBoardCandidate(*other, /*fromCollision=*/false);
    }
}

void BoardingController::OnApplicationPause(bool isPaused) {
    if (isPaused && _rewards) {
        _rewards->SettleInFlight();
    }
}

void BoardingController::OnApplicationQuit() {
    if (_rewards) {
        _rewards->SettleInFlight();
    }
}

void BoardingController::TryBoardCandidate(Collider& other, bool fromCollision) {
    // Tested for each candidate, because an earlier one in the same Update loop may just have
    // started a boarding.
    if (_isBoarding || _unit->IsBoarded() || _unit->IsDead()) {
        return;
    }
    const ShipRef target = other.GetComponentInParent<Units::UnitEntity>().As<Interfaces::IShipUnit>();
    // Ships that collide are already in touch, so the range is measured only for those found by
    // the sphere.
    if (!CanBoard(target) || (!fromCollision && !_unit->IsWithinCapsuleRange(target.Get(), GrappleReach))) {
        return;
    }
    // The lesson's first ship has to be bumped into. Elsewhere a ship that still resists is the ring's business.
    const bool isFirstLesson = Tutorial::Boarding::BoardingTutorialManager::IsOpenShip(*target, 0);
    // In the first lesson only a collision counts. Otherwise a ship without a
    // PlayerBoardingCooldown boards at once, and one that has it boards only a target that is
    // already boardable.
    if (isFirstLesson ? fromCollision : !_hasPlayerCooldown || target->IsBoardable()) {
        StartBoarding(target);
    }
}

void BoardingController::StartBoarding(ShipRef target) {
    if (!docking || _isBoarding || !_unit || !IsCrewed(*_unit) || !CanTakePart(target)) {
        return;
    }
    _activeBoardingTarget = target;
    _isBoarding = true;
    // Read before the target is marked as boarded, so that it names the state she was in until
    // now.
    _targetPreBoardingState = StateNameOf(*target);
    target->OnDeath.Add(this, &BoardingController::HandleTargetDeath);
    _unit->SetBoarded(true);
    target->SetBoarded(true);
    HoldSailsFurled(_unit, true);
    HoldSailsFurled(target, true);
    SuppressPlayerAims(true);
    target->HideBoardingVisuals();
    // Ends any skirmish with this target before the docking starts; SkirmishRoutine opens its own
    // afterwards.
    skirmish->ForceStopSkirmish(target);
    OnBoardingStarted.Raise(target);
    StartRoutine(BoardingFlow(target));
}

Routine BoardingController::BoardingFlow(ShipRef target) {
    co_await docking->ExecuteDocking(_unit, target, DockingDuration());

    const bool allowsCrewless = _gameSettings->IsCrewlessBoardingEnabled();
    // Crews are judged only after docking, since they can be lost on the way. The own crew is
    // tested first, so if both are gone and crewless boarding is on, the boarding ship is the one
    // captured.
    if (allowsCrewless && IsCrewLost(*_unit)) {
        _isCaptureFlowActive = true;
        _outcomeHandler->StartPlayerCapturedDefeatFlow(*this, target, {this, &BoardingController::ResetState});
    } else if (allowsCrewless && IsCrewLost(*target)) {
        _isCaptureFlowActive = true;
        _outcomeHandler->StartEnemyCapturedVictoryFlow(*this, target, {this, &BoardingController::ResetState});
    } else if (IsCrewLost(*target)) {
        co_await SafeCaptureRoutine(target);
    } else {
        co_await Processes::BoardingProcessFactory::GetProcess(_gameSettings->boardingCondition).Run(this, target);
    }
}

Routine BoardingController::SafeCaptureRoutine(ShipRef target) {
    const float targetDistance = _unit->GetShipWidth() + target->GetShipWidth() + SafeCaptureGap;
    // Widths of 4 and 5 give a distance of 4 + 5 + 1 = 10. Running out of time ends the wait but
    // not the capture, which succeeds either way.
    for (float elapsed = 0.0f; Distance(*_unit, *target) > targetDistance && elapsed < SafeCaptureTimeout;) {
        elapsed += Time::DeltaTime();
        co_await NextFrame();
    }
    co_await Seconds(CrossingSeconds);
    ConcludeBoarding(target, /*success=*/true, /*skipTilt=*/false);
}

Routine BoardingController::SkirmishRoutine(ShipRef target) {
    skirmish->ForceStartSkirmish(target);
    while (!IsCrewLost(*_unit) && !IsCrewLost(*target)) {
        // Registered anew each frame for as long as both crews last.
        skirmish->RegisterCollision(target);
        co_await NextFrame();
    }
    skirmish->ForceStopSkirmish(target);
    // If both crews are lost in the same frame, this counts as a defeat.
    ConcludeBoarding(target, /*success=*/!IsCrewLost(*_unit), /*skipTilt=*/false);
}

void BoardingController::ConcludeBoarding(ShipRef target, bool success, bool skipTilt) {
    // ResetState is handed over, not called, so the outcome handler decides when the ships are
    // released and _isBoarding is cleared.
    _outcomeHandler->ConcludeBoarding(*this, target, success, skipTilt, {this, &BoardingController::ResetState});
    OnBoardingFinished.Raise(target, success);
}

// The target is copied first because ResetState empties _activeBoardingTarget, and the routines
// are stopped before the reset so that a running flow cannot conclude a boarding that has been
// called off. A target that already counts as boarded is not restored.
void BoardingController::AbortBoarding() {
    const ShipRef target = _activeBoardingTarget;
    StopAllRoutines();
    ResetState();
    skirmish->ForceStopSkirmish(target);
    docking->RemoveJoints(_unit);
    docking->SetControllerInputEnabled(_unit, true);
    if (target && !target->WasBoarded()) {
        target->OnDeath.Remove(this, &BoardingController::HandleTargetDeath);
        _outcomeHandler->RestoreAbortedTarget(*this, target);
    }
}

void BoardingController::PlayCapturedAnimation(float duration) {
    _visuals->PlayCapturedAnimation(_unit->GetTransform().Position(), duration);
}

// Undoes what StartBoarding did to the own ship, and to the target only the hold on her sails. Her
// boarded mark and the OnDeath handler are left to the callers and the outcome handler.
void BoardingController::ResetState() {
    HoldSailsFurled(_unit, false);
    // The exchange clears the field and still passes on the old target, so a second call finds
    // nothing to release.
    HoldSailsFurled(std::exchange(_activeBoardingTarget, nullptr), false);
    _isCaptureFlowActive = false;
    _isBoarding = false;
    _unit->SetBoarded(false);
    SuppressPlayerAims(false);
}

void BoardingController::HandlePlayerDeath() {
    // A death outside a boarding has nothing to undo, and AbortBoarding would stop this
    // component's other routines.
    if (_isBoarding) {
        AbortBoarding();
    }
}

void BoardingController::HandleTargetDeath() {
    if (_isBoarding) {
        AbortBoarding();
    }
}

// Here the fight is already decided, so nothing is aborted: the handler takes itself off the
// target and frees both ships from their joints.
void BoardingController::HandleTargetDeathAfterVictory() {
    if (_activeBoardingTarget) {
        _activeBoardingTarget->OnDeath.Remove(this, &BoardingController::HandleTargetDeathAfterVictory);
    }
    docking->RemoveJoints(_unit);
    docking->RemoveJoints(_activeBoardingTarget);
}

} // namespace Corvane::Crew
