#pragma once

#include "Engine/Render/ParticleSystem.h"
#include "Scripts/Sounds/SoundFxType.h"
#include "Scripts/VFX/PooledEffect.h"

namespace Sounds {
class AudioManager;
}

namespace Corvane::VFX {

/// An explosion, a splash or a flash that plays once, with its sound, and returns to its pool when its last particle
/// has died. One that loops goes on until its holder stops it.
class PoolableVFX final : public PooledEffect<PoolableVFX> {
public:
    static constexpr float MinScale = 0.5f;

    Engine::Ref<Engine::ParticleSystem> particle; ///< Optional.
    bool playSound = false;
    Sounds::SoundFxType sound{};

    void Construct(Sounds::AudioManager* audioManager) { _audioManager = audioManager; }

    void OnSpawn() override;
    void OnDespawn() override;

    /// Set these between taking it and playing it.
    void SetSourceShip(Engine::Ref<const Engine::Object> source) { _sourceShip = source; }
    void SetSuppressSound(bool isSuppressed) { _suppressSound = isSuppressed; }

    /// The scale sizes the main system's particles: BaseScale plays them as authored.
    void Play(Engine::Vector3 position, float scale);
    void Play(Engine::Vector3 position, Engine::Quaternion rotation, float scale);
    void PlayWorld(const Engine::Transform& target);
    /// Rides on the target. Only for effects of the scene's VFXPool.
    void PlayLocal(Engine::Transform& target);
    /// Returns to its pool at once.
    void Stop();
    /// Stops emitting and stays behind; it returns when its particles have died.
    void SoftStop();

private:
    void Awake() override;

    void ApplyScale(float scale);
    Engine::Routine PlayRoutine();

    Sounds::AudioManager* _audioManager = nullptr;
    Engine::Ref<const Engine::Object> _sourceShip;
    Engine::FloatRange _originSize;
    bool _suppressSound = false;
};

} // namespace Corvane::VFX
