/*
 * Runs a particle trail on the following that PoolableTrail provides. Play clears old particles,
 * sizes them by the target and starts them; ReturnToPool stops emission and waits for the last one
 * to die. Neither calls the base version, so the pending clear stays unset and Update leaves
 * trailRenderer alone.
 */
#include "Scripts/VFX/PoolableTrailVFX.h"

namespace Corvane::VFX {

using namespace Engine;

void PoolableTrailVFX::Awake() {
    _startSizePerScale = trailEffect->startSize * (1.0f / BaseScale);
}

void PoolableTrailVFX::OnEnable() {
    trailEffect->Stop(ParticleSystem::StopMode::StopEmittingAndClear);
}

void PoolableTrailVFX::Play(Transform& target) {
    trailEffect->Stop(ParticleSystem::StopMode::StopEmittingAndClear);
    trailEffect->startSize = _startSizePerScale * target.WorldScale().x;
    trailEffect->GetTransform().SetLocalScale(Vector3::One);
    // The jump comes before the start, so that no particle appears at the previous place.
    Follow(target);
    trailEffect->Play();
}

void PoolableTrailVFX::ReturnToPool() {
    Follow(nullptr);
    trailEffect->Stop();
    StartRoutine(ReturnWhenDead());
}

Routine PoolableTrailVFX::ReturnWhenDead() {
    co_await Until([this] { return !trailEffect->IsAlive(); });
    ReturnToOwnPool();
}

} // namespace Corvane::VFX
