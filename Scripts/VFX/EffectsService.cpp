/*
 * Plays a cue as a pooled visual and a sound. Play adds the sound only if the cue is enabled,
 * while PlaySound called by itself does not check that.
 */
#include "Scripts/VFX/EffectsService.h"

#include "Scripts/Sounds/AudioManager.h"

namespace Corvane::VFX {

using namespace Engine;

void EffectsService::Prewarm(const EffectCue& cue, int count) {
    if (cue.enabled) {
        _vfxPool->Prewarm(cue.vfxTemplate, count);
    }
}

bool EffectsService::PlayVisual(const EffectCue& cue, Vector3 position, Quaternion rotation, float scale,
                                Source source) {
    if (!cue.enabled) {
        return false;
    }
    if (const auto effect = _vfxPool->Get(cue.vfxTemplate)) {
        effect->SetSourceShip(source);
        // A cue with a sound of its own mutes the effect's. This holds for PlayVisual alone too,
        // so its caller has to play the cue's sound.
        effect->SetSuppressSound(cue.sound != nullptr);
        effect->Play(position, rotation, cue.ScaleMultiplier() * scale);
    }
    // True even if the pool gave no effect, so Play still makes the sound.
    return true;
}

bool EffectsService::Play(const EffectCue& cue, Vector3 position, Quaternion rotation, float scale, Source source) {
    const bool isPlayed = PlayVisual(cue, position, rotation, scale, source);
    if (isPlayed) {
        PlaySound(cue, position, source);
    }
    return isPlayed;
}

void EffectsService::PlaySound(const EffectCue& cue, Vector3 position, Source source) {
    if (_audioManager != nullptr) {
        _audioManager->PlaySound(cue.sound, position, source.Get());
    }
}

} // namespace Corvane::VFX
