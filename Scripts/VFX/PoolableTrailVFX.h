/*
 * Declares a trail that emits particles in place of drawing with the base class's renderer.
 */
#pragma once

#include "Engine/Render/ParticleSystem.h"
#include "Scripts/VFX/PoolableTrail.h"

namespace Corvane::VFX {

/// A trail of flames or smoke puffs.
class PoolableTrailVFX final : public PoolableTrail {
public:
    Engine::Ref<Engine::ParticleSystem> trailEffect;

    void Play(Engine::Transform& target) override;
    void ReturnToPool() override;

private:
    // Replaces the base version, which would read trailRenderer; that may stay unset here.
    void Awake() override;
    void OnEnable() override;

    Engine::Routine ReturnWhenDead();

    Engine::FloatRange _startSizePerScale;
};

} // namespace Corvane::VFX
