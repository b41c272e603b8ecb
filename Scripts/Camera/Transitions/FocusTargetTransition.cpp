/*
 * Blends the proxy and the follow offset from where they were on entry to the target, then holds
 * the proxy on it until the callback reports the end.
 */
#include "Scripts/Camera/Transitions/FocusTargetTransition.h"

#include "Engine/Render/CameraFollow.h"
#include "Engine/Scene/Time.h"
#include "Engine/Scene/Transform.h"
#include "Scripts/Camera/Transitions/TransitionProgress.h"

namespace Corvane::CameraSystem::Transitions {

using namespace Engine;

void FocusTargetTransition::OnEnter(Camera&, CameraFollow& follow, Transform& proxy) {
    _startPosition = proxy.Position();
    _startOffset = follow.followOffset;
    _phase = Phase::TransitionIn;
    _elapsed = 0.0f;
    _completed = false;
}

void FocusTargetTransition::Tick(Camera&, CameraFollow& follow, Transform& proxy) {
    if (_completed) {
        return;
    }
    if (!_target) {
        Complete();
        return;
    }
    _elapsed += Time::DeltaTime();
    if (_phase == Phase::Hold) {
        proxy.SetPosition(_target->Position());
        if (_elapsed >= _config->holdDuration) {
            Complete();
        }
        return;
    }
    const float progress = SmoothProgress(_elapsed, _config->transitionTime);
    // The blend aims at the target's present position, so a moving target is still met. After 0.75
    // s of a 1.5 s flight the progress is 0.5, halfway in both position and offset.
    proxy.SetPosition(Vector3::Lerp(_startPosition, _target->Position(), progress));
    follow.followOffset = Vector3::Lerp(_startOffset, _config->focusOffset, progress);
    if (_elapsed >= _config->transitionTime) {
        _phase = Phase::Hold;
        _elapsed = 0.0f;
    }
}

void FocusTargetTransition::Complete() {
    // Set before the callback, so that the end is reported once per entry even if this transition
    // goes on being ticked.
    _completed = true;
    _onComplete();
}

} // namespace Corvane::CameraSystem::Transitions
