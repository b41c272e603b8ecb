#pragma once

#include "Scripts/VFX/EffectCue.h"
#include "Scripts/VFX/PoolableTrail.h"
#include "Scripts/VFX/PoolableVFX.h"

namespace Corvane::VFX {

/// Plays the cues of weapons, and hands out their trails. The source, which may be empty, is whoever caused the effect.
class EffectsService final {
public:
    using Source = Engine::Ref<const Engine::Object>;

    EffectsService(Sounds::AudioManager* audioManager, TemplatePool<PoolableVFX>& vfxPool,
                   TemplatePool<PoolableTrail>& trailPool)
        : _audioManager(audioManager), _vfxPool(&vfxPool), _trailPool(&trailPool) {}

    void Prewarm(const EffectCue& cue, int count);
    void PrewarmTrail(const Engine::Template<PoolableTrail>& trail, int count) { _trailPool->Prewarm(trail, count); }
    /// Empty for a template that is not set.
    Engine::Ref<PoolableTrail> GetTrail(const Engine::Template<PoolableTrail>& trail) { return _trailPool->Get(trail); }

    /// These answer whether the cue is enabled.
    bool PlayVisual(const EffectCue& cue, Engine::Vector3 position, Engine::Quaternion rotation, float scale,
                    Source source);
    bool PlayVisual(const EffectCue& cue, Engine::Vector3 position, float scale, Source source) {
        return PlayVisual(cue, position, Engine::Quaternion::Identity, scale, source);
    }
    bool Play(const EffectCue& cue, Engine::Vector3 position, Engine::Quaternion rotation, float scale, Source source);
    bool Play(const EffectCue& cue, Engine::Vector3 position, float scale, Source source) {
        return Play(cue, position, Engine::Quaternion::Identity, scale, source);
    }

    void PlaySound(const EffectCue& cue, Engine::Vector3 position, Source source);

private:
    Sounds::AudioManager* _audioManager;
    TemplatePool<PoolableVFX>* _vfxPool;
    TemplatePool<PoolableTrail>* _trailPool;
};

} // namespace Corvane::VFX
