/*
 * Moves a trail renderer along with a target, and fades it out by shortening its time. Play arms a
 * pending clear, the next Update carries it out and turns drawing on, and later ones copy the
 * target's position. ReturnToPool lets go of the target and starts the fade, which ends by handing
 * the object back.
 */
#include "Scripts/VFX/PoolableTrail.h"

#include "Engine/Render/TrailRenderer.h"
#include "Engine/Scene/Time.h"

namespace Corvane::VFX {

using namespace Engine;

void PoolableTrail::Awake() {
    // A width of 3 at the BaseScale of 1.5 makes 2 per unit, so a target of scale 2 gets a width
    // of 4.
    _widthPerScale = trailRenderer->width / BaseScale;
    _timePerScale = trailRenderer->time / BaseScale;
}

void PoolableTrail::OnEnable() {
    HideTrail();
}

void PoolableTrail::Play(Transform& target) {
    HideTrail();
    Follow(target);
    trailRenderer->width = target.WorldScale().x * _widthPerScale;
    trailRenderer->time = target.WorldScale().x * _timePerScale;
    _pendingClear = true;
}

void PoolableTrail::Follow(Ref<Transform> target) {
    // A fade still running would eat into the time that Play sets next, and return a trail that is
    // in use.
    StopAllRoutines();
    _target = target;
    if (target) {
        GetTransform().SetPosition(target->Position());
    }
}

void PoolableTrail::Update() {
    if (std::exchange(_pendingClear, false)) {
        // It starts drawing only now, so that no streak leads here from where it last was.
        trailRenderer->Clear();
        trailRenderer->SetEnabled(true);
    } else if (_target) {
        GetTransform().SetPosition(_target->Position());
    } else if (_target.Identity().IsSet()) {
        ReturnToPool(); // Its ball went with the scene.
    }
}

void PoolableTrail::ReturnToPool() {
    // An empty target has no identity either, so Update does not start the return again during the
    // fade.
    Follow(nullptr);
    StartRoutine(Fade());
}

Routine PoolableTrail::Fade() {
    while (trailRenderer->time > 0.0f) {
        trailRenderer->time -= Time::DeltaTime();
        co_await NextFrame();
    }
    HideTrail();
    ReturnToOwnPool();
}

void PoolableTrail::HideTrail() {
    _pendingClear = false;
    trailRenderer->SetEnabled(false);
    trailRenderer->Clear();
}

} // namespace Corvane::VFX
