/*
 * Takes the camera away from the follow and steers its height and yaw directly until OnExit gives
 * it back.
 */
#include "Scripts/Camera/Transitions/GateCinematicTransition.h"

#include "Engine/Render/Camera.h"
#include "Engine/Render/CameraFollow.h"
#include "Engine/Scene/Time.h"
#include "Engine/Scene/Transform.h"

namespace Corvane::CameraSystem::Transitions {

using namespace Engine;

void GateCinematicTransition::OnEnter(Camera& camera, CameraFollow& follow, Transform&) {
    _startPitch = camera.GetTransform().EulerAngles().x;
    // With the follow running, its placement would compete with the one in Tick.
    follow.SetEnabled(false);
}

void GateCinematicTransition::OnExit(Camera&, CameraFollow& follow) {
    follow.SetEnabled(true);
}

void GateCinematicTransition::Tick(Camera& camera, CameraFollow&, Transform& proxy) {
    if (!_target) {
        return;
    }
    proxy.SetPosition(_target->Position());

    Transform& eye = camera.GetTransform();
    // A share of the remaining way, so the motion slows as it nears its goal: 0.02 s at a speed of
    // 2 covers 4 percent.
    const float share = Time::DeltaTime() * _config->smoothSpeed;
    eye.SetPosition(eye.Position().WithY(Math::Lerp(eye.Position().y, _config->targetHeight, share)));
    // A zero vector has no direction to take a yaw from.
    if (const Vector3 toTarget = _target->Position() - eye.Position(); toTarget != Vector3::Zero) {
        eye.SetRotation(Quaternion::Slerp(eye.Rotation(), Quaternion::Euler(_startPitch, toTarget.Yaw(), 0.0f), share));
    }
}

} // namespace Corvane::CameraSystem::Transitions
