/*
 * Runs one camera transition at a time and decides which one. Each LateUpdate ticks the current
 * transition, which moves the proxy and shapes the shot, and then counts idle time while the
 * player follow is current. Focus and idle shots end through a callback that leads to
 * ReturnToDefault, while a gate shot stays until something replaces it. The changes of shot meet
 * in SetTransition, so leaving one shot and entering the next happen in a fixed order. Awake must
 * have found the rig for a transition to be entered or ticked, and InitPlayerFollow supplies the
 * default to return to.
 */
#include "Scripts/Camera/CameraController.h"

#include "Engine/Render/Camera.h"
#include "Engine/Render/CameraFollow.h"
#include "Engine/Scene/Time.h"
#include "Engine/Scene/Transform.h"
#include "Scripts/Camera/Transitions/FocusTargetTransition.h"
#include "Scripts/Camera/Transitions/GateCinematicTransition.h"
#include "Scripts/Camera/Transitions/IdleCameraTransition.h"
#include "Scripts/Camera/Transitions/PlayerFollowTransition.h"
#include "Scripts/CustomJoystick/CustomJoystick.h"
#include "Scripts/Ship/Data/ShipModel.h"
#include "Scripts/UI/Screens/GameScreen.h"
#include "Scripts/UISystem/Screens/ScreenManager.h"

namespace Corvane::CameraSystem {

using namespace Engine;
using namespace Transitions;

void CameraController::Construct(CustomJoystick* joystick, UISystem::Screens::ScreenManager& screenManager) {
    _joystick = joystick;
    _screenManager = &screenManager;
}

void CameraController::InitPlayerFollow(Ref<Units::Player::PlayerController> player, Ref<Transform> followTarget,
                                        Ref<Rigidbody> playerRigidbody, const Ship::Data::ShipModel& shipModel) {
    _followTarget = followTarget;
    // A scene opens on its ship, wherever that was put, and not on a flight towards it.
    if (_currentTransition == nullptr && HasRig()) {
        _rigFollow->followOffset = shipModel.baseCameraOffset;
        SnapToFollowTarget();
        _rigFollow->Snap();
    }
    // A later call builds a new default for the new ship, and the glide towards it is left to the
    // transition. playerFollowConfig must be assigned, because it is dereferenced here.
    _defaultTransition =
        std::make_shared<PlayerFollowTransition>(*playerFollowConfig, player, followTarget, playerRigidbody, shipModel);
    SetTransition(_defaultTransition);
}

void CameraController::FocusOn(Ref<Transform> target) {
    if (target) {
        // This only clears the idle bookkeeping and brings the interface back. The idle shot is
        // still the current transition, so its OnExit runs in SetTransition below.
        CancelIdle();
        SetTransition(std::make_shared<FocusTargetTransition>(*focusConfig, target,
                                                              Callback<>(this, &CameraController::ReturnToDefault)));
    }
}

void CameraController::NextLocation(const GateCinematicTransitionSO* config, Ref<Transform> endPoint) {
    if (config != nullptr && endPoint) {
        CancelIdle();
        SetTransition(std::make_shared<GateCinematicTransition>(*config, endPoint));
    }
}

void CameraController::ReturnToDefault() {
    CancelIdle();
    if (_defaultTransition != nullptr) {
        SetTransition(_defaultTransition);
    }
}

void CameraController::SnapToFollowTarget() {
    if (HasRig() && _followTarget) {
        // The jump has to be measured before the proxy moves, or it would be zero. With the proxy
        // at x = 10 and the ship at x = 250, the follow is told of a warp of 240.
        const Vector3 jump = _followTarget->Position() - proxyTarget->Position();
        proxyTarget->SetPosition(_followTarget->Position());
        _rigFollow->NotifyTargetWarped(jump);
    }
}

void CameraController::SetTransition(std::shared_ptr<ICameraTransition> transition) {
    if (_currentTransition != nullptr && HasRig()) {
        // The old transition leaves before the new one enters, so that the new one reads its
        // starting values after the idle shot has restored the rotation or the gate shot has
        // enabled the follow again. Passing the current transition restarts it.
        _currentTransition->OnExit(*_rigCamera, *_rigFollow);
    }
    _currentTransition = std::move(transition);
    if (_currentTransition != nullptr && HasRig()) {
        _currentTransition->OnEnter(*_rigCamera, *_rigFollow, *proxyTarget);
    }
}

void CameraController::Awake() {
    _rigCamera = GetComponent<Camera>();
    _rigFollow = GetComponent<CameraFollow>();
    if (HasRig()) {
        _rigFollow->target = proxyTarget;
    }
}

void CameraController::OnEnable() {
    // Construct must have supplied the joystick by now, or nothing is subscribed until the next
    // time this is enabled.
    if (_joystick) {
        _joystick->OnFirstTouch.Add(this, &CameraController::HandleFirstTouch);
    }
}

void CameraController::OnDisable() {
    if (_joystick) {
        _joystick->OnFirstTouch.RemoveAll(this);
    }
}

void CameraController::LateUpdate() {
    // The copy keeps a transition alive that hands over to another in the middle of its tick.
    if (const std::shared_ptr<ICameraTransition> transition = _currentTransition; transition != nullptr && HasRig()) {
        transition->Tick(*_rigCamera, *_rigFollow, *proxyTarget);
    }
    // Checked after the tick, so a shot that has just handed back to the default is already
    // counted as over.
    if (_currentTransition == _defaultTransition && idleConfig != nullptr) {
        UpdateIdleTimer();
    }
}

void CameraController::UpdateIdleTimer() {
    // Without a joystick the timer stays at zero, and the idle shot does not start.
    if (!_joystick || _joystick->IsTouched()) {
        _idleTimer = 0.0f;
        return;
    }
    _idleTimer += Time::DeltaTime();
    if (_idleTimer >= idleConfig->idleDelay && _defaultTransition != nullptr && _followTarget) {
        ActivateIdle();
    }
}

void CameraController::ActivateIdle() {
    _idleTimer = 0.0f;
    _idleTransition = std::make_shared<IdleCameraTransition>(*idleConfig, _followTarget,
                                                             Callback<>(this, &CameraController::OnIdleComplete));
    SetTransition(_idleTransition);
    SetIdleUiVisible(false);
}

void CameraController::OnIdleComplete() {
    // The idle shot has zoomed back out on its own: the same as any other return to the ship.
    ReturnToDefault();
}

void CameraController::CancelIdle() {
    _idleTimer = 0.0f;
    // The exchange makes repeated calls harmless: the interface is shown again only if an idle
    // shot was pending or running.
    if (std::exchange(_idleTransition, nullptr) != nullptr) {
        SetIdleUiVisible(true);
    }
}

void CameraController::HandleFirstTouch() {
    _idleTimer = 0.0f;
    if (_idleTransition != nullptr) {
        // The touch only asks for the zoom out, which runs in later ticks and ends in
        // OnIdleComplete. The interface returns at once, and _idleTransition stays set until then.
        _idleTransition->NotifyTouch();
        SetIdleUiVisible(true);
    }
}

void CameraController::SetIdleUiVisible(bool isVisible) {
    if (const auto gameScreen = _screenManager->GetScreen<UI::Screens::GameScreen>()) {
        gameScreen->SetIdleUiVisible(isVisible);
    }
}

} // namespace Corvane::CameraSystem
