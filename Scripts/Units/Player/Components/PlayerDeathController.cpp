/*
 * Takes the player's ship from defeat to one of two ends: revived where it was beaten, or off to
 * another scene. Death, a lost boarding and a dead crew mark the defeat and stop the ship, then
 * meet in TriggerReviveDialog, which offers a revive if an ad can be shown and otherwise goes to
 * GiveUp. ShowBoardingReviveDialog makes its own offer and reports the outcome to its caller,
 * while TriggerDefeatTransitionToPort leaves with no offer. The defeated flag bars a second start
 * until Revive clears it, and Revive needs the pose that RememberPose took.
 */
#include "Scripts/Units/Player/Components/PlayerDeathController.h"

#include "Engine/Physics/Rigidbody.h"
#include "Engine/Render/ParticleSystem.h"
#include "Engine/Tween/Tweens.h"
#include "Scripts/Ads/AdService.h"
#include "Scripts/Crew/BoardingController.h"
#include "Scripts/Game/CoroutineRunner.h"
#include "Scripts/Game/SessionContext.h"
#include "Scripts/Game/VibrationController.h"
#include "Scripts/Holding/Hold.h"
#include "Scripts/PoolingSystem/PoolController.h"
#include "Scripts/Saves/TutorialSave.h"
#include "Scripts/Services/Scene/ISceneLoader.h"
#include "Scripts/Ship/Components/ShipMovementComponent.h"
#include "Scripts/Ship/Components/ShipPhysicsComponent.h"
#include "Scripts/Sounds/AudioManager.h"
#include "Scripts/StatusEffects/InvulnerabilityEffect.h"
#include "Scripts/StatusEffects/PlayerStatusEffectsController.h"
#include "Scripts/UI/Dialogs/BoardingLootDialog.h"
#include "Scripts/UI/Dialogs/ReviveDialog.h"
#include "Scripts/UI/Screens/GameScreen.h"
#include "Scripts/UISystem/Dialogs/DialogsManager.h"
#include "Scripts/Units/Data/UnitsRegistry.h"
#include "Scripts/Units/Player/Components/PlayerFireComponent.h"
#include "Scripts/Units/Player/PlayerController.h"
#include "Scripts/VFX/PoolableNoCrewIcon.h"
#include "Scripts/VFX/ReleaseHintService.h"

namespace Corvane::Units::Player::Components {

using namespace Engine;
using Sounds::SoundFxType;
using UI::Dialogs::ReviveDialog;

namespace {

// The routine is started and stopped by this name, so both calls must use the same one.
constexpr const char* NoCrewRoutineName = "NoCrewDefeat";

// Seconds.
constexpr float BrakingTime = 2.0f;
constexpr float SinkingTime = 3.0f;
constexpr float SinkingTimeAfterBoarding = 1.0f;
constexpr float NoCrewIconTime = 3.0f;
constexpr float OfferTime = 10.0f;
constexpr float PortDelayWithoutOffer = 5.0f;
constexpr float PortDelayAfterCapture = 2.0f;
constexpr float CapturedAnimationTime = 3.8f;

} // namespace

void PlayerDeathController::Death() {
    // A ship that is destroyed while an earlier defeat is still being played out must not start a
    // second offer or a second departure.
    if (_isDefeated) {
        return;
    }
    MarkDefeated();
    CloseDialogs();
    StopShip();
    TriggerReviveDialog(_isBoardingDefeat ? SinkingTimeAfterBoarding : SinkingTime, _isBoardingDefeat);
}

void PlayerDeathController::OnBoardingDefeated() {
    _isBoardingDefeat = true;
    Death();
}

void PlayerDeathController::HandleCrewDead() {
    if (!_isDefeated) { // A second start would replace the routine that is about to make the offer.
        _services.coroutineRunner->StartManagedCoroutine(NoCrewDefeat(), NoCrewRoutineName);
    }
}

void PlayerDeathController::ShowBoardingReviveDialog(Callback<> onReviveSuccess, Callback<> onReviveFail) {
    MarkDefeated();
    _isBoardingDefeat = true;
    _gameScreen->ToggleJoystick(false, true);
    _owner->SetInputEnabled(false);
    // StopShip is not run on this path, so the pose that Revive spawns the ship at has to be taken
    // here.
    RememberPose();
    // The lambda copies onReviveSuccess, since the dialog may answer after this call has returned.
    // Revive comes first, so the caller is told once the ship is back.
    const Callback<> revive{this, [this, onReviveSuccess] {
                                Revive();
                                onReviveSuccess();
                            }};
    // Without an ad or a dialog nothing would ever answer the caller, so the failure is reported
    // at once.
    if (!_services.adService->CanShowRV(Ads::RewardType::Revive) || !ShowReviveDialog(revive, onReviveFail)) {
        onReviveFail();
    }
}

void PlayerDeathController::TriggerDefeatTransitionToPort() {
    _owner->hold->ReleaseLoot();
    SinkAndLeave();
}

void PlayerDeathController::Revive() {
    if (_owner->boardingController) {
        _owner->boardingController->StopDefeatVisuals();
    }
    // With the flag still set, Death would ignore the revived ship's next defeat.
    _isDefeated = false;
    _isBoardingDefeat = false;
    _gameScreen->ToggleJoystick(true, true);
    _services.unitsRegistry->RegisterUnit(*_owner->unitEntity);
    _owner->physicsComponent->Spawn(_deathPosition, _deathRotation);
    _owner->InitUnit();
    _owner->fireComponent->ResetCannonsCooldown();
    _owner->SetInputEnabled(true);
    _owner->SetBoardingInputMode(true);
    _owner->hold->ToggleHold(true);
    _services.audioManager->PlayAmbient();
    if (const auto effects = _owner->GetStatusEffectsController()) {
        effects->Apply(
            std::make_shared<StatusEffects::InvulnerabilityEffect>(_services.adService->Config().reviveDuration));
    }
    CelebrateRevive();
}

void PlayerDeathController::Dispose() {
    // The routine uses this object after its wait, so it must not resume once the object is done
    // with.
    if (_services.coroutineRunner) {
        _services.coroutineRunner->StopManagedCoroutine(NoCrewRoutineName);
    }
}

Routine PlayerDeathController::NoCrewDefeat() {
    MarkDefeated();
    StopShip();
    // Here the loot goes before the offer is made; Death leaves that to GiveUp.
    _owner->hold->ReleaseLoot();
    // With no pool or no icon the wait is skipped, and the offer follows at once.
    if (const auto icon =
            _owner->uiPool != nullptr ? _owner->uiPool->GetFromPool<VFX::PoolableNoCrewIcon>() : nullptr) {
        icon->SetTarget(_owner->GetTransform());
        co_await Seconds(NoCrewIconTime);
        icon->ReturnToPool();
    }
    TriggerReviveDialog(0.0f, false);
}

void PlayerDeathController::MarkDefeated() {
    _isDefeated = true;
    _services.releaseHintService->ForceHide();
}

void PlayerDeathController::CloseDialogs() {
    if (const auto loot = _services.dialogsManager->GetDialog<UI::Dialogs::BoardingLootDialog>()) {
        loot->GetGameObject().IsActiveSelf() ? loot->ForceComplete() : loot->HideDialog();
    }
    if (const auto offer = _services.dialogsManager->GetDialog<ReviveDialog>()) {
        offer->HideDialog();
    }
}

void PlayerDeathController::StopShip() {
    // Taken before the braking starts: the ship may glide on for 2 seconds, and a revive puts it
    // back where it was beaten.
    RememberPose();
    _services.unitsRegistry->UnregisterUnit(*_owner->unitEntity);
    _owner->movementComponent->SetEnabled(false);
    _owner->fireComponent->SetEnabled(false);
    _owner->physicsComponent->StopSmoothly(BrakingTime);
    _services.audioManager->StopAmbient(true);
    _gameScreen->ToggleJoystick(false, true);
}

void PlayerDeathController::RememberPose() {
    _deathPosition = _owner->physicsComponent->root->Position();
    _deathRotation = _owner->physicsComponent->root->Rotation();
}

void PlayerDeathController::TriggerReviveDialog(float delay, bool isBoardingDefeat) {
    // With no ad the caller's delay is dropped and GiveUp does the waiting: a sunk ship leaves
    // after 5 seconds, while a captured one keeps to its own 2.
    if (!_services.adService->CanShowRV(Ads::RewardType::Revive)) {
        GiveUp(isBoardingDefeat, PortDelayWithoutOffer);
        return;
    }
    // The kind of defeat is captured by value, so an offer that opens later still ends in the way
    // that fits it.
    const auto offer = [this, isBoardingDefeat] {
        const Callback<> expire{this, [this, isBoardingDefeat] { GiveUp(isBoardingDefeat, 0.0f); }};
        // A missing dialog counts as a refusal, or the defeat would never come to an end.
        if (!ShowReviveDialog({this, &PlayerDeathController::Revive}, expire)) {
            expire();
        }
    };
    AfterRealSeconds(delay, {this, offer});
}

bool PlayerDeathController::ShowReviveDialog(const Callback<>& onRevive, const Callback<>& onExpired) {
    const auto dialog = _services.dialogsManager->GetDialog<ReviveDialog>();
    if (!dialog) {
        return false;
    }
    dialog->SetAction(onRevive, onExpired, OfferTime);
    dialog->ShowDialog();
    return true;
}

// Ends a defeat without a revive. A captured ship takes the capture route whatever portDelay says;
// otherwise the ship waits for portDelay, or leaves at once if it is 0, as when an offer has run
// out.
void PlayerDeathController::GiveUp(bool isBoardingDefeat, float portDelay) {
    _owner->hold->ReleaseLoot();
    if (isBoardingDefeat) {
        if (_owner->boardingController) {
            _owner->boardingController->PlayCapturedAnimation(CapturedAnimationTime);
        }
        SinkAndLeave();
    } else if (portDelay > 0.0f) {
        AfterRealSeconds(portDelay, {this, &PlayerDeathController::LeaveForPort});
    } else {
        LeaveForPort();
    }
}

void PlayerDeathController::SinkAndLeave() {
    _services.audioManager->PlayFxSound(SoundFxType::Destroy, _owner->GetTransform().Position());
    _owner->unitEntity->SilenceDestroy();
    AfterRealSeconds(PortDelayAfterCapture, {this, &PlayerDeathController::LeaveForPort});
}

void PlayerDeathController::LeaveForPort() {
    // The session is marked before the scene change is asked for, so what loads next can already
    // tell.
    Game::SessionContext::SetDefeated();
    // The port has nothing for a captain who has not finished the first voyage.
    const bool knowsTheWay = _services.tutorialSave->IsTutorialCompleted(Saves::TutorialType::Base);
    _services.sceneLoader->LoadSilent(knowsTheWay ? "Port" : "Tutorial");
}

void PlayerDeathController::AfterRealSeconds(float seconds, const Callback<>& callback) {
    // Counts real seconds, so a paused or slowed game does not hold up the offer or the departure.
    Tweens::DelayedCall(_owner, seconds, callback).SetUnscaled();
}

void PlayerDeathController::CelebrateRevive() {
    _services.vibrationController->Vibrate(Platform::HapticPreset::HeavyImpact);
    _owner->reviveFX->GetTransform().SetRotation(
        Quaternion::Identity); // It leans away from the camera, not with the ship.
    _owner->reviveFX->Play();
    _services.audioManager->PlayFxSound(SoundFxType::WaterSplash, _owner->GetTransform().Position());
}

} // namespace Corvane::Units::Player::Components
