#pragma once

#include "Engine/Scene/Template.h"

namespace Sounds {
class SoundAsset;
}

namespace Corvane::VFX {

class PoolableVFX;

/// A visual effect with its sound, as a weapon plays it.
struct EffectCue {
    bool enabled = false;
    Engine::Template<PoolableVFX> vfxTemplate;
    const Sounds::SoundAsset* sound = nullptr;
    float scaleMultiplier = 0.0f;

    /// An unset multiplier counts as 1.
    float ScaleMultiplier() const { return scaleMultiplier > 0.0f ? scaleMultiplier : 1.0f; }
};

} // namespace Corvane::VFX
