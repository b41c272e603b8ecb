/*
 * Runs the endings of a boarding as timed sequences, each carrying its own Boarding record by
 * value. A victory claims the target, shows the loot, pays it, frees the player and then sinks the
 * prize; a defeat ends the player's ship or, in the crewless mode, first offers a revive. The
 * public entry points call TakeOver before they start a routine, so the controller's abort handler
 * is off the target by then. The endings report back through onFinished, which tells the
 * controller that the boarding is over.
 */
#include "Scripts/Crew/BoardingOutcomeHandler.h"

#include "Engine/Core/Log.h"
#include "Engine/Scene/StateMachine.h"
#include "Scripts/Crew/BoardingController.h"
#include "Scripts/Crew/BoardingDockingService.h"
#include "Scripts/Crew/BoardingRewardsService.h"
#include "Scripts/Crew/IBoardingPresenter.h"
#include "Scripts/Game/CoroutineRunner.h"
#include "Scripts/Game/GameSettings.h"
#include "Scripts/Questlines/Corvane/GameEventsService.h"
#include "Scripts/Units/Data/AIUnitModel.h"
#include "Scripts/Units/Enemies/EnemyController.h"
#include "Scripts/Units/Enemies/FSM/FSMStates.h"
#include "Scripts/Units/Player/PlayerController.h"

namespace Corvane::Crew {

using namespace Engine;
using UI::Dialogs::LootRewards;
using Units::Enemies::EnemyController;
using Units::Player::PlayerController;
namespace FSMStates = Units::Enemies::FSM::FSMStates;

namespace {

constexpr float BeatSeconds = 2.0f; ///< For which the player is left to look at each turn of events.

bool IsAfloat(ShipRef ship) {
    return ship && !ship->IsDead();
}

Ref<EnemyController> EnemyOf(ShipRef ship) {
    return ship ? ship->GetTransform().GetComponent<EnemyController>() : nullptr;
}

/// A ship that has lost its hull ignores every hit, so only the boardable state's timeout can still end it.
void ResetBoardableState(ShipRef target) {
    if (!target) {
        return;
    }
    if (BoardingParty::IsHullLost(*target)) {
        target->SetBoarded(false);
    } else {
        target->ResetBoardableState();
    }
}

// Falls back on wandering when the enemy has no model or no behaviour to name a default state.
std::string GetDefaultStateName(const EnemyController& enemy) {
    const Units::Data::AIUnitModel* const model = enemy.Model();
    return model != nullptr && model->behaviorModel != nullptr ? FSMStates::NameOf(model->behaviorModel->defaultState)
                                                               : FSMStates::WANDER;
}

// A boarding can begin while the enemy is already boardable, and sending it back there would not
// let it sail on. Such final states, and names its state machine does not have, are replaced by
// the default state.
std::string GetStateToRestore(const EnemyController& enemy, const std::string& preBoardingState) {
    const bool isFinal = preBoardingState == FSMStates::BOARDABLE || preBoardingState == FSMStates::BOARDED ||
                         preBoardingState == FSMStates::DEATH;
    return isFinal || !enemy.GetStateMachine()->HasState(preBoardingState) ? GetDefaultStateName(enemy)
                                                                           : preBoardingState;
}

// Keeps a standard exception in one step from stopping the steps after it. Anything not derived
// from std::exception still passes through.
template <class Step>
void LogFailure(std::string_view stepName, Step step) {
    try {
        step();
    } catch (const std::exception& error) {
        Log::Error(fmt::format("[BoardingOutcomeHandler] Error in {}: {}", stepName, error.what()));
    }
}

} // namespace

BoardingOutcomeHandler::BoardingOutcomeHandler(Game::CoroutineRunner& coroutineRunner, BoardingRewardsService& rewards,
                                               Questlines::Corvane::GameEventsService& gameEventsService,
                                               BoardingDockingService& docking, IBoardingPresenter& presenter)
    : _coroutineRunner(coroutineRunner),
      _rewards(rewards),
      _gameEventsService(&gameEventsService),
      _docking(docking),
      _presenter(&presenter) {}

void BoardingOutcomeHandler::ConcludeBoarding(BoardingController& controller, ShipRef target, bool success,
                                              bool skipTilt, const Callback<>& onFinished) {
    _coroutineRunner->StartManagedCoroutine(
        ConcludeBoardingRoutine(TakeOver(controller, target, onFinished), success, skipTilt));
}

void BoardingOutcomeHandler::StartPlayerCapturedDefeatFlow(BoardingController& controller, ShipRef target,
                                                           const Callback<>& onFinished) {
    _coroutineRunner->StartManagedCoroutine(PlayerCapturedDefeatFlow(TakeOver(controller, target, onFinished)));
}

void BoardingOutcomeHandler::StartEnemyCapturedVictoryFlow(BoardingController& controller, ShipRef target,
                                                           const Callback<>& onFinished) {
    _coroutineRunner->StartManagedCoroutine(EnemyCapturedVictoryFlow(TakeOver(controller, target, onFinished)));
}

void BoardingOutcomeHandler::RestoreAbortedTarget(const BoardingController& controller, ShipRef target) const {
    ResetBoardableState(target);
    ReleaseTarget(target, controller.TargetPreBoardingState());
}

// The target must not be null here. Its model is read now because the sequence reports it only
// after the loot dialog, when the ship itself may have gone back to its pool.
BoardingOutcomeHandler::Boarding BoardingOutcomeHandler::TakeOver(BoardingController& controller, ShipRef target,
                                                                  const Callback<>& onFinished) {
    target->OnDeath.Remove(&controller, &BoardingController::HandleTargetDeath);
    const auto entity = target.As<Units::UnitEntity>();
    return {controller, controller.Unit(), target, entity ? entity->GetAIUnitModel() : nullptr, onFinished};
}

void BoardingOutcomeHandler::ClaimPrize(const Boarding& boarding) {
    // The mark doubles as a guard: EnemyCapturedVictoryFlow claims the prize and then runs
    // ConcludeBoardingRoutine, which claims it again, and without the test the death handler would
    // be added twice.
    if (!boarding.target->WasBoarded()) {
        boarding.target->SetWasBoarded(true);
        boarding.target->OnDeath.Add(boarding.controller, &BoardingController::HandleTargetDeathAfterVictory);
    }
}

Routine BoardingOutcomeHandler::ConcludeBoardingRoutine(Boarding boarding, bool success, bool skipTilt) {
    if (!success) {
        ResetBoardableState(boarding.target);
        const bool isCrewless = boarding.controller->Settings().IsCrewlessBoardingEnabled();
        // Only the crewless mode offers a revive; otherwise the defeat is final as far as this
        // handler goes. Both routines tilt the player's ship and wait one beat first.
        Routine defeat = isCrewless ? PlayerCapturedDefeatFlow(boarding) : DefeatRoutine(boarding);
        co_await defeat;
        co_return;
    }

    ClaimPrize(boarding);
    if (!skipTilt) {
        _presenter->TiltShip(boarding.target, boarding.player);
    }
    const Ref<EnemyController> enemy = EnemyOf(boarding.target);
    // A target that has already sunk gets no boarded trigger, but its loot is still rolled and
    // offered.
    if (enemy && IsAfloat(boarding.target)) {
        enemy->GetStateMachine()->Trigger(EnemyController::BOARDED_TRIGGER);
    }
    // The loot is rolled as the argument, before the wait begins, so what happens to the target
    // during the pause cannot change it. With the tilt skipped the caller has already waited, and
    // the delay is zero.
    co_await ShowLootPopupWithDelay(boarding, _rewards->GenerateLootList(enemy), skipTilt ? 0.0f : BeatSeconds);
}

Routine BoardingOutcomeHandler::ShowLootPopupWithDelay(Boarding boarding, LootRewards loot, float delay) {
    if (delay > 0.0f) {
        co_await Seconds(delay);
    }
    const Callback<> grant{this, [this, boarding, loot] { GrantRewardsAndCleanupTarget(boarding, loot); }};
    // With the player's ship sunk there is nobody to confirm a dialog, so the reward is granted
    // directly and the cleanup still runs.
    if (IsAfloat(boarding.player)) {
        _presenter->ShowLootDialog(loot, boarding.target, boarding.player, grant);
    } else {
        grant();
    }
}

// Payment and event are guarded separately: if one throws, the other still happens and the cleanup
// starts, without which the ships would stay roped together.
void BoardingOutcomeHandler::GrantRewardsAndCleanupTarget(const Boarding& boarding, const LootRewards& loot) {
    LogFailure("GrantRewards", [&] { _rewards->GrantRewards(loot, boarding.target, boarding.player); });
    LogFailure("RaiseShipBoarded", [&] { _gameEventsService->RaiseShipBoarded(boarding.targetModel); });
    _coroutineRunner->StartManagedCoroutine(DelayedBoardingCleanup(boarding));
}

Routine BoardingOutcomeHandler::DelayedBoardingCleanup(Boarding boarding) {
    if (boarding.target) {
        // Taken off before SinkPrize, so that sinking the prize on purpose is not handled as a
        // death after victory.
        boarding.target->OnDeath.Remove(boarding.controller, &BoardingController::HandleTargetDeathAfterVictory);
    }
    // The player gets the helm back at once, while the prize floats for one more beat and
    // onFinished waits until it has been sunk.
    _docking->RemoveJoints(boarding.player);
    _docking->SetControllerInputEnabled(boarding.player, true);
    _docking->SetControllerKinematic(boarding.player, false);
    _docking->RemoveJoints(boarding.target);

    co_await Seconds(BeatSeconds);
    SinkPrize(boarding);
    boarding.onFinished();
}

void BoardingOutcomeHandler::SinkPrize(const Boarding& boarding) const {
    // Stops the tilt even if the prize is already gone.
    _presenter->StopDefeatVisuals();
    // A prize that sank early may have gone back to its pool while the dialog was up, and be another ship by now.
    if (boarding.target && boarding.target->WasBoarded()) {
        boarding.target->SetBoarded(false);
        boarding.target->ForceDestroyAfterBoarding();
    }
}

Routine BoardingOutcomeHandler::DefeatRoutine(Boarding boarding) {
    _presenter->TiltShip(boarding.player, boarding.target);
    co_await Seconds(BeatSeconds);
    // The player's ship may sink during the beat. Its own death is then under way, and ending it a
    // second time is avoided.
    if (!IsAfloat(boarding.player)) {
        boarding.onFinished();
        co_return;
    }

    _docking->RemoveJoints(boarding.player);
    ReleaseTarget(boarding.target, /*preBoardingState=*/{});
    // Comes before the player's end, so the boarding is already closed when OnBoardingDefeated or
    // Death runs.
    boarding.onFinished();
    if (const auto player = boarding.player->GetTransform().GetComponent<PlayerController>()) {
        player->OnBoardingDefeated();
    } else {
        boarding.player->Death();
    }
}

Routine BoardingOutcomeHandler::PlayerCapturedDefeatFlow(Boarding boarding) {
    _presenter->TiltShip(boarding.player, boarding.target);
    co_await Seconds(BeatSeconds);
    if (!IsAfloat(boarding.player)) {
        boarding.onFinished();
        co_return;
    }

    const auto player = boarding.player->GetTransform().GetComponent<PlayerController>();
    // Empty means undecided, true revived, false declined. The flag is shared with both dialog
    // callbacks, so it stays valid for whichever of them holds it longer than this routine.
    const auto isRevived = std::make_shared<std::optional<bool>>();
    _presenter->ShowReviveDialog(player, {this, [isRevived] { *isRevived = true; }},
                                 {this, [isRevived] { *isRevived = false; }});
    // There is no timeout: the sequence, and with it the boarding, stays open until one of the two
    // callbacks sets the flag.
    co_await Until([isRevived] { return isRevived->has_value(); });

    if (isRevived->value()) {
        _docking->RemoveJoints(boarding.player);
        // A revived player leaves the enemy as an aborted boarding would: cut loose and, if it
        // still has its hull, sent back to its earlier state.
        RestoreAbortedTarget(*boarding.controller, boarding.target);
        boarding.onFinished();
        co_return;
    }

    // The label is given 3.8 seconds but the wait is 2, so the move to port begins about 1.8
    // seconds before the label's time is up.
    _presenter->PlayCapturedAnimation(boarding.player->GetTransform().Position(), CapturedLabelSeconds);
    co_await Seconds(BeatSeconds);
    _docking->RemoveJoints(boarding.player);
    _docking->RemoveJoints(boarding.target);
    boarding.onFinished();
    player ? player->TriggerDefeatTransitionToPort() : boarding.player->ForceDestroyAfterBoarding();
}

Routine BoardingOutcomeHandler::EnemyCapturedVictoryFlow(Boarding boarding) {
    ClaimPrize(boarding); // Or a ship sunk during the wait would drop the loot that the dialog goes on to pay.
    _presenter->TiltShip(boarding.target, boarding.player);
    co_await Seconds(BeatSeconds);
    if (IsAfloat(boarding.player)) {
        // The tilt and its beat have been played here, so the shared victory path is told to skip
        // both.
        co_await ConcludeBoardingRoutine(boarding, /*success=*/true, /*skipTilt=*/true);
        co_return;
    }

    // Nobody is left to loot it, and it cannot be boarded again.
    boarding.target->OnDeath.Remove(boarding.controller, &BoardingController::HandleTargetDeathAfterVictory);
    _docking->RemoveJoints(boarding.target);
    SinkPrize(boarding);
    boarding.onFinished();
}

// Ropes are cut whatever the target's condition. Helm and state go back only to a ship that is
// afloat with a sound hull, so one waiting to be boarded is not sent sailing again.
void BoardingOutcomeHandler::ReleaseTarget(ShipRef target, const std::string& preBoardingState) const {
    _docking->RemoveJoints(target);
    if (!IsAfloat(target) || BoardingParty::IsHullLost(*target)) {
        return;
    }
    _docking->SetControllerInputEnabled(target, true);
    if (const Ref<EnemyController> enemy = EnemyOf(target); enemy && enemy->GetStateMachine() != nullptr) {
        enemy->GetStateMachine()->RequestStateChange(GetStateToRestore(*enemy, preBoardingState));
    }
}

} // namespace Corvane::Crew
