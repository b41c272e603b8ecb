/*
 * Takes a ship from entering the trigger to lying in its berth. Entry either docks it at once or
 * stores it in _waitingPlayer until the joystick is released; both ways lead to Dock, which starts
 * DockingRoutine if the player accepts. That routine brakes the ship, moves it between the joints,
 * waits for the market, and then announces the end and may load the port. _isDockingInProgress
 * spans the whole routine and keeps a new entry or release from starting another.
 */
#include "Scripts/Structures/Jetty.h"

#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Physics/SpringJoint.h"
#include "Engine/Scene/Time.h"
#include "Engine/Scene/Transform.h"
#include "Scripts/Ads/AdService.h"
#include "Scripts/CustomJoystick/CustomJoystick.h"
#include "Scripts/Game/GameSettings.h"
#include "Scripts/Markers/MarkersController.h"
#include "Scripts/Services/Scene/ISceneLoader.h"
#include "Scripts/Structures/BlackMarket.h"
#include "Scripts/UI/Screens/GameScreen.h"
#include "Scripts/UISystem/Screens/ScreenManager.h"
#include "Scripts/Units/Player/PlayerController.h"
#include "Scripts/VFX/ReleaseHintService.h"

namespace Corvane::Structures {

using namespace Engine;
using Units::Player::PlayerController;

namespace {

constexpr float RestingSpeed = 0.05f; // Units, or radians, per second.

} // namespace

void Jetty::Construct(Ads::AdService& adService, Services::Scene::ISceneLoader& sceneLoader, CustomJoystick& joystick,
                      VFX::ReleaseHintService& releaseHintService, const Game::GameSettings& gameSettings,
                      UISystem::Screens::ScreenManager& screenManager) {
    _adService = &adService;
    _sceneLoader = &sceneLoader;
    _joystick = joystick;
    _releaseHintService = &releaseHintService;
    _gameSettings = &gameSettings;
    _screenManager = &screenManager;
}

void Jetty::Awake() {
    _joystick->OnReleased.Add(this, &Jetty::HandleJoystickReleased);
}

Routine Jetty::RegisterMarker() {
    co_await NextFrame();
    _screenManager->GetScreen<UI::Screens::GameScreen>()->markersController->AddMarker(*this);
}

void Jetty::Update() {
    if (_exitCooldownTimer > 0.0f) {
        _exitCooldownTimer -= Time::DeltaTime();
    }
}

void Jetty::OnTriggerEnter(Collider& other) {
    const Ref<PlayerController> player = other.GetComponentInParent<PlayerController>();
    if (!player || !_visit.Enter(other)) {
        return;
    }
    // These conditions are tested only on entry. A ship that comes back during the cooldown is not
    // picked up when the time runs out, but has to leave and enter again.
    if (_suppressAutoDock || _isDockingInProgress || dockOnStart || _exitCooldownTimer > 0.0f) {
        return;
    }
    if (!_gameSettings->isEnterPortOldMethod) {
        _waitingPlayer = player;
        player->HealShipToMax(entryHealDuration);
        _releaseHintService->Show(*this);
    } else if (!player->IsDefeated()) {
        Dock(*player);
    }
}

void Jetty::OnTriggerExit(Collider& other) {
    if (!other.GetComponentInParent<PlayerController>() || !_visit.Exit(other)) {
        return;
    }
    // Once the ship has left, the next entry counts as a real arrival.
    dockOnStart = false;
    _exitCooldownTimer = exitCooldownDuration;
    StopWaiting();
}

void Jetty::HandleJoystickReleased() {
    // A copy, because StopWaiting empties the member before Dock needs the player.
    const Ref<PlayerController> player = _waitingPlayer;
    if (!player || _suppressAutoDock || _isDockingInProgress || player->IsDefeated()) {
        return;
    }
    StopWaiting();
    Dock(*player);
}

void Jetty::StopWaiting() {
    _waitingPlayer = nullptr;
    _releaseHintService->Hide(*this);
}

void Jetty::Dock(PlayerController& player) {
    // Taken before TryDock, so the heading follows from how the ship arrived.
    const Vector3 heading = BerthHeading(player.GetTransform());
    if (const Ref<Rigidbody> body = player.TryDock(*this)) {
        StartRoutine(DockingRoutine(body, heading));
    }
}

void Jetty::FinishDocking() {
    leftJoint->SetConnectedBody(nullptr);
    rightJoint->SetConnectedBody(nullptr);
    dockOnStart = false;
}

Vector3 Jetty::BerthHeading(const Transform& ship) const {
    if (alwaysParkForward && coastlinePoint) {
        return coastlinePoint->Forward();
    }
    // Towards the mooring point that lies further ahead, which is the smaller turn.
    const Vector3 bow = ship.TransformPoint(frontAnchorPosition);
    const Vector3 left = leftJoint->GetTransform().Position();
    const Vector3 right = rightJoint->GetTransform().Position();
    // With the bow at 5 along the ship's course, the right point at 12 and the left at 2, the
    // distances ahead are 7 and -3, so the ship heads from left to right. A tie goes to the left.
    const bool isRightAhead = Vector3::Dot(ship.Forward(), right - bow) > Vector3::Dot(ship.Forward(), left - bow);
    return isRightAhead ? right - left : left - right;
}

Routine Jetty::DockingRoutine(Ref<Rigidbody> body, Vector3 heading) {
    _isDockingInProgress = true;
    co_await BringToRest(body);
    // The heading is flattened, so joints at different heights do not tilt the ship.
    co_await MoveIntoBerth(body, Quaternion::LookRotation(heading.Horizontal().Normalized()));
    co_await Seconds(durationAfterDocking);
    // A market without a sale under way counts as unloaded and causes no wait.
    co_await Until([this] { return !blackMarket || blackMarket->IsUnloaded(); });
    // Cleared before the event, so its listeners already see the docking as over.
    _isDockingInProgress = false;
    OnDockingEnded.Raise();
    if (loadSceneOnDock) {
        _adService->TryShowFS();
        _sceneLoader->LoadSilent("Port");
    }
}

Routine Jetty::BringToRest(Ref<Rigidbody> body) {
    const Vector3 linearVelocity = body->LinearVelocity();
    const Vector3 angularVelocity = body->AngularVelocity();
    // Both velocities shrink evenly from their first values, so a stop speed of 2 takes half a
    // second. A ship that is already at rest leaves on the first pass, without waiting a frame.
    for (float stopped = 0.0f; stopped < 1.0f;) {
        stopped += Time::DeltaTime() * dockingStopSpeed;
        const float wayLeft = 1.0f - Math::Clamp01(stopped);
        body->SetLinearVelocity(linearVelocity * wayLeft);
        body->SetAngularVelocity(angularVelocity * wayLeft);
        if (std::max(linearVelocity.Magnitude(), angularVelocity.Magnitude()) * wayLeft < RestingSpeed) {
            break;
        }
        co_await NextFrame();
    }
}

Routine Jetty::MoveIntoBerth(Ref<Rigidbody> body, Quaternion finalRotation) {
    // While kinematic, the body is not pushed off its path by forces or joints.
    body->SetKinematic(true);
    const Vector3 startPosition = body->Position();
    const Quaternion startRotation = body->Rotation();
    const Vector3 berth = (leftJoint->GetTransform().Position() + rightJoint->GetTransform().Position()) * 0.5f;
    // The ship keeps its own height, whatever the height of the joints.
    const Vector3 finalPosition = berth.WithY(startPosition.y);
    for (float elapsed = 0.0f; elapsed < dockingMoveDuration;) {
        elapsed += Time::FixedDeltaTime;
        const float timeLeft = 1.0f - elapsed / dockingMoveDuration;
        // Fast at first and slow at the end: after half the time the ship has covered 1 - 0.5 *
        // 0.5 = 0.75 of the way.
        const float eased = 1.0f - timeLeft * timeLeft;
        body->MovePosition(Vector3::Lerp(startPosition, finalPosition, eased));
        body->MoveRotation(Quaternion::Slerp(startRotation, finalRotation, eased));
        co_await NextPhysicsStep();
    }
    // The last step can run past the duration and end slightly off, so the exact pose is set here.
    // With a duration of zero, this is the whole move.
    body->SetPosition(finalPosition);
    body->SetRotation(finalRotation);
    body->SetKinematic(false);
}

} // namespace Corvane::Structures
