#pragma once

#include "Engine/Core/OrderedMap.h"
#include "Engine/Scene/Component.h"
#include "Engine/Tween/Tween.h"
#include "Scripts/Sounds/AudioSourceObject.h"
#include "Scripts/Sounds/PoolMono.h"
#include "Scripts/Sounds/SoundDataObject.h"

#include <map>
#include <optional>

namespace Corvane::Saves {
class SettingsSave;
}

namespace Sounds {

/// Plays everything the game hears: the music, the two water loops that follow the ship's speed, the clash of a
/// boarding, and one-shot effects, which it spaces so that a broadside or a shower of coins does not pile up into one
/// blast. It lasts for the whole run. A sound that is missing or switched off is skipped without a word.
class AudioManager final : public Engine::Component {
public:
    int maxCount = 1; ///< Voices made in advance; more are made as needed.
    Engine::Template<AudioSourceObject> audioSourceObjectPrefab;
    const SoundDataObject* soundDataObject = nullptr;
    Engine::Ref<Engine::AudioSource> musicSource;
    Engine::Ref<Engine::AudioSource> portAmbientSource;
    Engine::Ref<Engine::AudioSource> gameAmbientSource;
    Engine::Ref<Engine::AudioSource> skirmishSource;
    float fadeDuration = 0.5f; ///< Real seconds, like the two delays.
    float cannonShotDelay = 0.05f;
    float waterSplashDelay = 0.05f;

    void Construct(Corvane::Saves::SettingsSave& save) { _save = &save; }

    /// Without a position it plays at the listener. The source is whoever makes the sound: its splashes are queued.
    void PlayFxSound(SoundFxType soundFxType, std::optional<Engine::Vector3> position = std::nullopt,
                     const Engine::Object* source = nullptr);
    /// The asset may be null.
    void PlaySound(const SoundAsset* sound, Engine::Vector3 position, const Engine::Object* source = nullptr);

    /// Starts the water at its low-speed levels.
    void PlayAmbient();
    void StopAmbient(bool immediate = false);
    /// Above the threshold the open sea is heard in place of the harbour's water.
    void SetShipSpeed(float speed, float threshold);

    void StartSkirmishSound(Engine::Vector3 position);
    void StopSkirmishSound();
    /// Without the fade, which would not outlive the end of a scene.
    void CutSkirmishSound();

    /// 0..1. Each is also stored in the settings.
    void SetMusicVolume(float value);
    void SetEffectsVolume(float value);

    /// Null when the catalogue has none.
    const SoundDataObject::Sound* GetSound(SoundFxType soundFxType) const;
    /// 0 for none. The components of one object share an id.
    static uint64_t GetSourceId(const Engine::Object* source);

private:
    struct Shot {
        const Engine::AudioClip* clip;
        float volume;
        bool is3D;
        Engine::Vector3 position;
    };

    void Awake() override;
    void Start() override;

    void PlayMusic();
    /// Null when it is missing, disabled or switched off.
    const SoundDataObject::Sound* GetAudibleSound(SoundFxType soundFxType) const;
    /// Real seconds until it may play; nothing when it is to be dropped.
    std::optional<double> ScheduleFx(SoundFxType soundFxType, const Engine::Object* source);
    Engine::Vector3 ListenerPosition() const;
    void Play(Shot shot, double delay);
    Engine::Routine PlayLater(Shot shot, double delay);
    void PlayClip(const Shot& shot);
    Engine::Tween Fade(Engine::AudioSource& source, float volume) const;
    void FadeOutAndStop(Engine::AudioSource& source) const;
    float ApplyVolume(std::string_view parameter, float value) const;
    void ForgetSources();

    Corvane::Saves::SettingsSave* _save = nullptr;
    std::optional<PoolMono<AudioSourceObject>> _audioPool;
    Engine::OrderedMap<SoundFxType, const SoundDataObject::Sound*> _soundsByType;
    std::vector<Engine::Ref<AudioSourceObject>> _activeFx; ///< Oldest first.
    // The real times at which sounds were last scheduled.
    std::map<uint64_t, double> _lastSplashTimeByShip;
    std::map<std::pair<const SoundAsset*, uint64_t>, double> _lastPlayBySource;
    double _lastCoinSoundTime = 0.0;
    double _lastGemSoundTime = 0.0;
    bool _isHighSpeed = false;
};

} // namespace Sounds
