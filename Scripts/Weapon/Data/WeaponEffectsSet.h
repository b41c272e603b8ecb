#pragma once

#include "Engine/Core/DataAsset.h"
#include "Scripts/VFX/EffectCue.h"

namespace Corvane::VFX {
class PoolableTrail;
}

namespace Corvane::Weapon::Data {

/// How a family of weapons looks and sounds.
class WeaponEffectsSet final : public Engine::DataAsset {
public:
    VFX::EffectCue shot;
    VFX::EffectCue shipHit;
    VFX::EffectCue obstacleHit;
    VFX::EffectCue waterSplash;
    Engine::Template<VFX::PoolableTrail> trailTemplate;
};

} // namespace Corvane::Weapon::Data
