#include "Engine/Audio/AudioDevice.h"

#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/AssetFiles.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/Runtime.h"
#include "Engine/Scene/Time.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace Engine {

namespace {

constexpr int SampleRate = 32000; // That of our clips, which therefore load without resampling and loop exactly.
constexpr int BufferFrames = 512;
constexpr int AllChannels = -1;
constexpr int StopFadeMilliseconds = 60;

/// Seconds. Copies of one clip that start closer than this are heard as one, only louder and hollower.
constexpr double MaskingTime = 0.03;

void Limit(void* limiter, Uint8* stream, int byteCount) {
    static_cast<Limiter*>(limiter)->Process({reinterpret_cast<float*>(stream), byteCount / sizeof(float)});
}

// The channel's volume has few steps, so it is rounded up and the finer panning makes up the difference.
void SetGain(int channel, StereoGain gain) {
    const int volume = Math::CeilToInt(gain.Louder() * MIX_MAX_VOLUME);
    const float toPanning = static_cast<float>(UINT8_MAX * MIX_MAX_VOLUME) / static_cast<float>(std::max(volume, 1));
    Mix_Volume(channel, volume);
    Mix_SetPanning(channel, static_cast<Uint8>(Math::RoundToInt(gain.left * toPanning)),
                   static_cast<Uint8>(Math::RoundToInt(gain.right * toPanning)));
}

bool OpenOutput() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return false;
    }
    // Mixing in floats keeps a sum above full scale intact until the limiter has seen it.
    if (Mix_OpenAudioDevice(SampleRate, AUDIO_F32SYS, 2, BufferFrames, nullptr, 0) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}

} // namespace

AudioDevice::AudioDevice() : _isOpen(OpenOutput()), _limiter(SampleRate) {
    if (!_isOpen) {
        Log::Info(fmt::format("No sound device; playing silently ({})", SDL_GetError()));
        return;
    }
    Mix_AllocateChannels(ChannelCount);
    Mix_SetPostMix(Limit, &_limiter);
    AudioSource::OnAnyStarted().Add(this, &AudioDevice::HandleSourceStarted);
    Runtime::On(FramePhase::Audio).Add(this, &AudioDevice::Update);
}

AudioDevice::~AudioDevice() {
    if (!_isOpen) {
        return;
    }
    Mix_SetPostMix(nullptr, nullptr);
    for (const auto& [clip, samples] : _samples) {
        Mix_FreeChunk(samples);
    }
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioDevice::HandleSourceStarted(AudioSource& source) {
    for (int channel = 0; channel < ChannelCount; ++channel) {
        if (_voices[channel].source == &source) {
            Release(channel);
        }
    }
    std::erase_if(_starting, [&](const Voice& voice) { return voice.source == &source; });
    _starting.push_back({source, source.clip, source.loop, Time::RealTime()});
}

void AudioDevice::Update() {
    for (int channel = 0; channel < ChannelCount; ++channel) {
        Follow(channel);
    }
    for (const Voice& voice : _starting) {
        Start(voice);
    }
    _starting.clear();
    Mix_MasterVolume(Runtime::IsPaused() ? 0 : MIX_MAX_VOLUME);
}

void AudioDevice::Follow(int channel) {
    const Voice& voice = _voices[channel];
    if (voice.source && voice.source->IsPlaying()) {
        SetGain(channel, voice.source->HeardGain());
    } else if (voice.clip != nullptr) {
        Release(channel);
    }
}

void AudioDevice::Release(int channel) {
    // A silent channel ignores a fade, and a loop on it would hold it for ever.
    if (Mix_FadeOutChannel(channel, StopFadeMilliseconds) == 0) {
        Mix_HaltChannel(channel);
    }
    _voices[channel] = {};
}

void AudioDevice::Start(const Voice& voice) {
    if (!voice.source || !voice.source->IsPlaying() || IsMasked(voice)) {
        return;
    }
    Mix_Chunk* samples = SamplesOf(*voice.clip);
    const int channel = samples != nullptr ? TakeChannel() : -1;
    if (channel >= 0) {
        _voices[channel] = voice;
        SetGain(channel, voice.source->HeardGain());
        Mix_PlayChannel(channel, samples, voice.isLooping ? -1 : 0);
    }
}

bool AudioDevice::IsMasked(const Voice& voice) const {
    constexpr float noticeablyLouder = 1.5f;
    const float gain = voice.source->HeardGain().Louder();
    const auto masks = [&](const Voice& other) {
        return other.clip == voice.clip && voice.startTime - other.startTime < MaskingTime &&
               gain < other.source->HeardGain().Louder() * noticeablyLouder;
    };
    return !voice.isLooping && (gain == 0.0f || std::ranges::any_of(_voices, masks));
}

int AudioDevice::TakeChannel() {
    const int free = Mix_GroupAvailable(AllChannels);
    if (free >= 0) {
        return free;
    }
    const auto* oldest = std::ranges::min_element(
        _voices, {}, [](const Voice& voice) { return std::pair(voice.isLooping, voice.startTime); });
    if (oldest->isLooping) {
        return -1;
    }
    const int channel = static_cast<int>(oldest - _voices.data());
    Mix_HaltChannel(channel);
    return channel;
}

Mix_Chunk* AudioDevice::SamplesOf(const AudioClip& clip) {
    const auto [entry, isNew] = _samples.try_emplace(&clip);
    if (isNew) {
        AudioClip::StopAtStoredLength();
        entry->second = Mix_LoadWAV(AssetFiles::FullPath(clip.file).c_str());
        if (entry->second == nullptr) {
            Log::Error(fmt::format("{}: {}", clip.file, Mix_GetError()));
        }
    }
    return entry->second;
}

} // namespace Engine
