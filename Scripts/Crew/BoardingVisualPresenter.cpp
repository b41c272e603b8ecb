/*
 * Stages the visible end of a boarding: the beaten ship heels over in smoke, a label plays, and a
 * loot or revive dialog takes over. TiltShip keeps the smoke and the hull it changed, and
 * StopDefeatVisuals uses them to undo its part later. The dialog methods instead hand control on
 * through callbacks, so whoever waits for one is answered even when nothing can be shown.
 */
#include "Scripts/Crew/BoardingVisualPresenter.h"

#include "Engine/Physics/HingeJoint.h"
#include "Scripts/Components/Health/HealthComponentWithBar.h"
#include "Scripts/PoolingSystem/MappedPools/VFXPool.h"
#include "Scripts/PoolingSystem/PoolController.h"
#include "Scripts/Ship/Components/SailsVisualizer.h"
#include "Scripts/Ship/ShipController.h"
#include "Scripts/UI/Dialogs/BoardingLootDialog.h"
#include "Scripts/UISystem/Dialogs/DialogsManager.h"
#include "Scripts/Units/Player/Components/PlayerFireComponent.h"
#include "Scripts/Units/Player/PlayerController.h"
#include "Scripts/VFX/PoolableCapturedText.h"
#include "Scripts/VFX/PoolableVFX.h"

namespace Corvane::Crew {

using namespace Engine;

namespace {

constexpr float BallastShift = 1.5f; ///< Half-beams from the keel.
constexpr float HeelDamping = 0.2f;
constexpr float MaxHeel = 35.0f; ///< Degrees.

} // namespace

// Needs both ships and the defeated one's instance, or nothing happens at all. After that, the
// health bar, the smoke and the body are each optional, and lacking one does not hold up the
// others.
void BoardingVisualPresenter::TiltShip(ShipRef defeated, ShipRef winner) {
    const Ref<Ship::ShipController> ship = defeated ? defeated->ShipInstance() : nullptr;
    if (!ship || !winner) {
        return;
    }
    if (const auto health = defeated->GetHealthComponent().As<Components::Health::HealthComponentWithBar>()) {
        health->SetForceHidden(true);
    }
    ship->sailsController->ApplyMovement(0.0f, 0.0f);
    if (_vfxPool != nullptr) {
        _spawnedSmoke = _vfxPool->GetFromPool<VFX::PoolableVFX>(VFX::VFXType::BoardingSmoke);
    }
    if (_spawnedSmoke) {
        _spawnedSmoke->PlayLocal(defeated->GetTransform());
    }
    if (ship->body) {
        // The winner's position in the defeated ship's own space tells its side by the sign of x.
        // The ballast goes to the other side: with a width of 4 and the winner at x = 6, the
        // offset is 4 * -1.5 = -6, so the hull leans away from the winner.
        const bool isWinnerToStarboard =
            defeated->GetTransform().InverseTransformPoint(winner->GetTransform().Position()).x > 0.0f;
        Heel(*ship->body, defeated->GetShipWidth() * (isWinnerToStarboard ? -BallastShift : BallastShift));
    }
}

// Hands the hull over to physics, so that the shifted centre of mass pulls it over. The body and
// its constraints are stored first, because StopDefeatVisuals needs both to put the constraints
// back.
void BoardingVisualPresenter::Heel(Rigidbody& hull, float ballastOffset) {
    _tiltedBody = hull;
    _originalConstraints = std::exchange(hull.constraints, RigidbodyConstraints::None);
    hull.centerOfMass = Vector3::Right * ballastOffset;
    hull.SetKinematic(false);
    hull.useGravity = true;
    hull.angularDamping = HeelDamping;
    // A spring would work against the ballast, so it is switched off. The limits then stop the
    // roll at 35 degrees to either side.
    if (const Ref<HingeJoint> hinge = hull.GetComponent<HingeJoint>()) {
        hinge->useSpring = false;
        hinge->limits = {-MaxHeel, MaxHeel};
        hinge->useLimits = true;
    }
}

// Each reference is cleared as it is taken, so a second call, or one without a TiltShip before it,
// does nothing. The centre of mass is reset to drop the override that Heel set.
void BoardingVisualPresenter::StopDefeatVisuals() {
    if (const auto smoke = std::exchange(_spawnedSmoke, nullptr)) {
        smoke->SoftStop();
    }
    if (const auto hull = std::exchange(_tiltedBody, nullptr)) {
        hull->constraints = _originalConstraints;
        hull->centerOfMass.reset();
    }
}

void BoardingVisualPresenter::PlayCapturedAnimation(Vector3 position, float duration) {
    if (const auto label = _uiPool != nullptr ? _uiPool->GetFromPool<VFX::PoolableCapturedText>() : nullptr) {
        label->SetTargetPosition(position);
        label->PlayAnimation(duration);
    }
}

void BoardingVisualPresenter::ShowLootDialog(const UI::Dialogs::LootRewards& loot, ShipRef /*target*/,
                                             ShipRef /*player*/, const Callback<>& onClosed) {
    // When no dialog opens, the callback runs at once, within this call, so the caller must be
    // ready for it before calling.
    if (const auto dialog = _dialogsManager->OpenDialog<UI::Dialogs::BoardingLootDialog>()) {
        dialog->Setup(loot, onClosed);
    } else {
        onClosed();
    }
}

void BoardingVisualPresenter::ShowReviveDialog(Ref<Units::Player::PlayerController> playerController,
                                               const Callback<>& onReviveSuccess, const Callback<>& onReviveFail) {
    if (playerController) {
        playerController->ShowBoardingReviveDialog(onReviveSuccess, onReviveFail);
    } else {
        // With no player to ask, the revive counts as failed, so the boarding gets an answer
        // either way.
        onReviveFail();
    }
}

void BoardingVisualPresenter::SuppressPlayerAims(ShipRef player, bool suppress) {
    using Units::Player::Components::PlayerFireComponent;
    if (const auto guns = player ? player->GetTransform().GetComponentInChildren<PlayerFireComponent>() : nullptr) {
        guns->SetAimsSuppressed(suppress);
    }
}

} // namespace Corvane::Crew
