/*
 * Turns requests for sounds into playing voices, and steers the long-running sources. A one-shot
 * request is looked up, given a delay by the spacing rules, packed into a Shot and handed to Play,
 * which starts it at once or through PlayLater; PlayClip then takes a voice from the pool. The
 * water and skirmish loops bypass the pool: KeepLooping starts their sources and Fade moves their
 * volume. Construct must supply the settings before Start reads them, and Awake must build the
 * sound table and the pool before a sound is asked for.
 */
#include "Scripts/Sounds/AudioManager.h"

#include "Engine/Audio/AudioMixer.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Tween/Tweens.h"
#include "Scripts/Game/SessionContext.h"
#include "Scripts/Saves/SettingsSave.h"

namespace Sounds {

using namespace Engine;
using Sound = SoundDataObject::Sound;

namespace {

constexpr double MinRepeatInterval = 0.04; // Real seconds.
constexpr float MinVolume = 0.0001f;       // -80 dB.

/// Books the next turn in a queue, and answers how long it is until then.
double TakeTurn(double& lastTime, double interval) {
    // In an idle queue with an interval of 0.04, three calls at 10.00 book 10.00, 10.04 and 10.08,
    // and so wait 0, 0.04 and 0.08. After a long silence the maximum picks the present.
    lastTime = std::max(Time::RealTime(), lastTime + interval);
    return lastTime - Time::RealTime();
}

// Drops what comes too soon. A dropped sound leaves lastTime alone, so a steady stream is still
// heard: after one at 5.00, one at 5.03 is lost and one at 5.05 plays.
std::optional<double> NowOrNever(double& lastTime) {
    if (Time::RealTime() - lastTime < MinRepeatInterval) {
        return std::nullopt;
    }
    lastTime = Time::RealTime();
    return 0.0;
}

void KeepLooping(AudioSource& source, const Sound& sound, float startVolume) {
    // A fade-out still under way would end by stopping the source, so it goes first. A source that
    // already plays keeps its present volume.
    Tweens::Kill(source);
    if (!source.IsPlaying()) {
        source.clip = sound.GetAudioClip();
        source.loop = true;
        source.volume = startVolume;
        source.Play();
    }
}

} // namespace

void AudioManager::Awake() {
    for (const Sound& sound : soundDataObject->SoundList()) {
        // The first entry of a type wins. The table stores addresses, so the entries must stay
        // where they are.
        if (!_soundsByType.Contains(sound.soundType)) {
            _soundsByType[sound.soundType] = &sound;
        }
    }
    _audioPool.emplace(audioSourceObjectPrefab, maxCount, GetTransform());
    _audioPool->expandLimit = maxCount;
    _audioPool->isAutoExpand = true;
    SceneManager::OnSceneUnloaded().Add(this, &AudioManager::ForgetSources);
}

void AudioManager::Start() {
    SetMusicVolume(_save->MusicVolume());
    SetEffectsVolume(_save->EffectsVolume());
    PlayMusic();
}

void AudioManager::PlayMusic() {
    const Sound* const music = GetSound(SoundFxType::Music);
    if (music != nullptr && !soundDataObject->IsSoundDisabled()) {
        musicSource->clip = music->GetAudioClip();
        musicSource->volume = music->clipVolume;
        musicSource->Play();
    }
}

const Sound* AudioManager::GetSound(SoundFxType soundFxType) const {
    return _soundsByType.GetOr(soundFxType);
}

const Sound* AudioManager::GetAudibleSound(SoundFxType soundFxType) const {
    const Sound* const sound = GetSound(soundFxType);
    return sound != nullptr && !sound->isDisabled && !soundDataObject->IsSoundDisabled() ? sound : nullptr;
}

uint64_t AudioManager::GetSourceId(const Object* source) {
    if (const auto* component = dynamic_cast<const Component*>(source)) {
        return static_cast<uint32_t>(component->GetGameObject().InstanceId());
    }
    return source != nullptr ? source->Identity().Bits() : 0;
}

void AudioManager::PlayFxSound(SoundFxType soundFxType, std::optional<Vector3> position, const Object* source) {
    const Sound* const sound = GetAudibleSound(soundFxType);
    if (sound == nullptr) {
        return;
    }
    // Asked after the audibility test, so a muted sound takes no turn in a queue.
    if (const std::optional<double> delay = ScheduleFx(soundFxType, source)) {
        Play({sound->GetAudioClip(), sound->clipVolume, sound->is3DSound, position.value_or(ListenerPosition())},
             *delay);
    }
}

std::optional<double> AudioManager::ScheduleFx(SoundFxType soundFxType, const Object* source) {
    switch (soundFxType) {
    case SoundFxType::CannonShot:
        return cannonShotDelay;
    case SoundFxType::WaterSplash:
        return waterSplashDelay +
               (source != nullptr ? TakeTurn(_lastSplashTimeByShip[GetSourceId(source)], MinRepeatInterval) : 0.0);
    case SoundFxType::Coin:
        return NowOrNever(_lastCoinSoundTime);
    case SoundFxType::Gem:
        return NowOrNever(_lastGemSoundTime);
    default:
        return 0.0;
    }
}

Vector3 AudioManager::ListenerPosition() const {
    const Ref<Transform> listener = Corvane::Game::SessionContext::AudioListenerTransform();
    return listener ? listener->Position() : GetTransform().Position();
}

void AudioManager::PlaySound(const SoundAsset* sound, Vector3 position, const Object* source) {
    if (sound == nullptr || sound->clips.empty() || soundDataObject->IsSoundDisabled()) {
        return;
    }
    double delay = sound->delay;
    if (sound->minIntervalPerSource > 0.0f) {
        // Turns are kept per asset and source, so two assets from one ship do not hold each other
        // up. Calls without a source share id 0.
        delay += TakeTurn(_lastPlayBySource[{sound, GetSourceId(source)}], sound->minIntervalPerSource);
    }
    Play({sound->GetClip(), sound->volume, sound->is3D, position}, delay);
}

void AudioManager::Play(Shot shot, double delay) {
    if (delay > 0.0) {
        StartRoutine(PlayLater(shot, delay));
    } else {
        PlayClip(shot);
    }
}

// The coroutine holds its own copy of the shot, so it plays at the position given with the
// request, even if the source has moved since.
Routine AudioManager::PlayLater(Shot shot, double delay) {
    co_await RealSeconds(delay);
    PlayClip(shot);
}

void AudioManager::PlayClip(const Shot& shot) {
    if (shot.clip == nullptr) {
        return;
    }
    // With no voice free, the one that started first is cut short. Its Disable runs the callback
    // given to Init, which takes it out of _activeFx.
    if (_audioPool->IsExhausted()) {
        _activeFx.front()->Disable();
    }
    AudioSourceObject& voice = _audioPool->GetFreeElement();
    _activeFx.emplace_back(voice);
    voice.Init(*shot.clip, shot.volume, shot.is3D, shot.position,
               {this, [this](AudioSourceObject& ended) { std::erase(_activeFx, Ref(ended)); }});
}

void AudioManager::ForgetSources() {
    // These times are keyed by source and would pile up from scene to scene. The coin and gem
    // times belong to no source and stay.
    _lastSplashTimeByShip.clear();
    _lastPlayBySource.clear();
}

void AudioManager::PlayAmbient() {
    if (const Sound* const port = GetSound(SoundFxType::PortWater)) {
        KeepLooping(*portAmbientSource, *port, port->clipVolume);
    }
    if (const Sound* const sea = GetSound(SoundFxType::GameWater)) {
        KeepLooping(*gameAmbientSource, *sea, 0.0f);
    }
    _isHighSpeed = false;
}

void AudioManager::SetShipSpeed(float speed, float threshold) {
    const bool isHighSpeed = speed > threshold;
    // Acts only when the threshold is crossed, since each call would otherwise restart the fades.
    // With a threshold of 5, a speed of 5 still counts as low.
    if (isHighSpeed == _isHighSpeed) {
        return;
    }
    _isHighSpeed = isHighSpeed;
    if (const Sound* const port = GetSound(SoundFxType::PortWater)) {
        Fade(*portAmbientSource, isHighSpeed ? 0.0f : port->clipVolume);
    }
    if (const Sound* const sea = GetSound(SoundFxType::GameWater)) {
        Fade(*gameAmbientSource, isHighSpeed ? sea->clipVolume : 0.0f);
    }
}

void AudioManager::StopAmbient(bool immediate) {
    if (!portAmbientSource || !gameAmbientSource) {
        return;
    }
    for (const Ref<AudioSource>& source : {portAmbientSource, gameAmbientSource}) {
        if (immediate) {
            // A fade left running would go on writing to the stopped source's volume.
            Tweens::Kill(source);
            source->Stop();
        } else {
            FadeOutAndStop(*source);
        }
    }
}

void AudioManager::StartSkirmishSound(Vector3 position) {
    if (const Sound* const sound = GetAudibleSound(SoundFxType::Skirmish)) {
        // A new loop starts silent. If an earlier skirmish is still fading out at 0.3, its loop
        // goes on and climbs from there.
        KeepLooping(*skirmishSource, *sound, 0.0f);
        skirmishSource->GetTransform().SetPosition(position);
        Fade(*skirmishSource, sound->clipVolume);
    }
}

void AudioManager::StopSkirmishSound() {
    if (skirmishSource && skirmishSource->IsPlaying()) {
        FadeOutAndStop(*skirmishSource);
    }
}

void AudioManager::CutSkirmishSound() {
    if (skirmishSource) {
        Tweens::Kill(*skirmishSource);
        skirmishSource->Stop();
    }
}

Tween AudioManager::Fade(AudioSource& source, float volume) const {
    // One source has one fade at a time, or two would fight over its volume. Unscaled time lets it
    // run while the game is slowed or paused.
    Tweens::Kill(source);
    return Tweens::Between(source, source.volume, volume, fadeDuration,
                           [&source](float value) { source.volume = value; })
        .SetUnscaled();
}

void AudioManager::FadeOutAndStop(AudioSource& source) const {
    Fade(source, 0.0f).OnComplete({&source, &AudioSource::Stop});
}

void AudioManager::SetMusicVolume(float value) {
    _save->SetMusicVolume(ApplyVolume("MusicVolume", value));
}

void AudioManager::SetEffectsVolume(float value) {
    _save->SetEffectsVolume(ApplyVolume("EffectVolume", value));
}

float AudioManager::ApplyVolume(std::string_view parameter, float value) const {
    // The floor keeps the logarithm finite. A value of 1 gives 0 dB, 0.5 about -6 dB, and 0 is
    // raised to 0.0001; the setting stores the raised value.
    const float volume = Math::Clamp(value, MinVolume, 1.0f);
    soundDataObject->audioMixer->SetFloat(parameter, 20.0f * std::log10(volume));
    return volume;
}

} // namespace Sounds
