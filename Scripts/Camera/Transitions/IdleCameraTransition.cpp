/*
 * Blends the camera between the gameplay shot found on entry and a closer idle shot derived from
 * it. Tick runs the phases in order: zoom in, hold, and zoom out once a touch has been noted. Show
 * applies each blended shot and remembers it, which gives the zoom out its starting point. The
 * callback at the end of the zoom out lets the owner change transition, and OnExit restores what
 * the next one would not.
 */
#include "Scripts/Camera/Transitions/IdleCameraTransition.h"

#include "Engine/Render/Camera.h"
#include "Engine/Render/CameraFollow.h"
#include "Engine/Scene/Time.h"
#include "Engine/Scene/Transform.h"
#include "Scripts/Camera/Transitions/TransitionProgress.h"
#include "Scripts/Game/GlobalEnvironmentController.h"

namespace Corvane::CameraSystem::Transitions {

using namespace Engine;
using Game::GlobalEnvironmentController;

void IdleCameraTransition::OnEnter(Camera& camera, CameraFollow& follow, Transform&) {
    // The fog weight is left at 0 here and is 1 in the idle shot, so the override fades in with
    // the zoom.
    _gameplay = {follow.followOffset, camera.GetTransform().Rotation(), camera.farClip};
    // A touch may arrive before the first Show, and the zoom out then still has a valid start.
    _shown = _gameplay;
    Enter(Phase::ZoomingIn);
}

void IdleCameraTransition::OnExit(Camera& camera, CameraFollow&) {
    // This also covers a shot that is cut short. The follow offset is left as it is, for the next
    // transition to start from.
    camera.GetTransform().SetRotation(_gameplay.rotation);
    camera.farClip = _gameplay.farClip;
    if (const Ref<GlobalEnvironmentController> environment = GlobalEnvironmentController::Instance()) {
        environment->ClearFogOverride();
    }
}

void IdleCameraTransition::Tick(Camera& camera, CameraFollow& follow, Transform& proxy) {
    if (_followTarget) {
        proxy.SetPosition(_followTarget->Position());
    }
    // Further touches during the zoom out are ignored, so they cannot restart it.
    if (_touchReceived && _phase != Phase::ZoomingOut) {
        // Starting from the shot on screen, not from the full idle shot, avoids a jump when the
        // zoom in was interrupted.
        _zoomOutStart = _shown;
        Enter(Phase::ZoomingOut);
        return;
    }
    _elapsed += Time::DeltaTime();
    switch (_phase) {
    case Phase::ZoomingIn:
        Show(Shot::Lerp(_gameplay, IdleShot(), SmoothProgress(_elapsed, _config->zoomInDuration)), camera, follow);
        if (_elapsed >= _config->zoomInDuration) {
            Enter(Phase::Holding);
        }
        break;
    case Phase::Holding:
        Show(IdleShot(), camera, follow);
        break;
    case Phase::ZoomingOut:
        Show(Shot::Lerp(_zoomOutStart, _gameplay, SmoothProgress(_elapsed, _config->zoomOutDuration)), camera, follow);
        if (_elapsed >= _config->zoomOutDuration) {
            // Progress is exactly 1 by now, so the gameplay shot is already back in place when the
            // owner takes over.
            _onReturnToDefault();
        }
        break;
    }
}

IdleCameraTransition::Shot IdleCameraTransition::Shot::Lerp(const Shot& from, const Shot& to, float t) {
    return {Vector3::Lerp(from.offset, to.offset, t), Quaternion::Slerp(from.rotation, to.rotation, t),
            Math::Lerp(from.farClip, to.farClip, t), Math::Lerp(from.fogWeight, to.fogWeight, t)};
}

IdleCameraTransition::Shot IdleCameraTransition::IdleShot() const {
    // A nearly zero idleOffset gives no usable direction, so the gameplay direction is kept and
    // only the distance changes.
    const Vector3 direction =
        (_config->idleOffset.SqrMagnitude() > 0.0001f ? _config->idleOffset : _gameplay.offset).Normalized();
    // A gameplay offset 50 long with a ratio of 0.7 gives 35. Along (8, 30, -15), which is about
    // 34.5 long, that is roughly (8.1, 30.5, -15.2).
    return {direction * (_gameplay.offset.Magnitude() * _config->idleDistanceRatio),
            Quaternion::Euler(_gameplay.rotation.EulerAngles() + _config->idleRotationOffset),
            _config->idleFarClipPlane > 0.0f ? _config->idleFarClipPlane : _gameplay.farClip, 1.0f};
}

void IdleCameraTransition::Show(const Shot& shot, Camera& camera, CameraFollow& follow) {
    _shown = shot;
    follow.followOffset = shot.offset;
    camera.GetTransform().SetRotation(shot.rotation);
    camera.farClip = shot.farClip;
    if (const Ref<GlobalEnvironmentController> environment = GlobalEnvironmentController::Instance()) {
        environment->SetFogOverride(_config->idleFogMinDistance, _config->idleFogScale, shot.fogWeight);
    }
}

void IdleCameraTransition::Enter(Phase phase) {
    _phase = phase;
    _elapsed = 0.0f;
    _touchReceived = false;
}

} // namespace Corvane::CameraSystem::Transitions
