/*
 * Plays the audio sources through SDL_mixer's channels. A source that starts is only noted, and
 * once a frame Mix ends finished fades, releases voices that stopped or restarted, updates the
 * gains of the rest and then gives the new ones channels. The mixer's own thread meanwhile runs
 * the stop fades and the limiter, and the fade counters are atomic because both sides use them.
 * When recording, the same steps pass through the recorder together with the time they belong to.
 * Without a sound device no handler is registered, and the game runs silently.
 */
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

constexpr int BufferFrames = 512;
constexpr int AllChannels = -1;
// Sixty milliseconds, multiplied before dividing so that the integers lose nothing. At 48000
// frames a second it would be 2880.
constexpr int StopFadeFrames = AudioDevice::SampleRate * 60 / 1000;
// Differs from 0, which means that a fade has reached silence but its channel is not halted yet.
constexpr int NoStopFade = -1;

/// Seconds. Takes of one sound that start closer than this are heard as one, only louder and hollower.
constexpr double MaskingTime = 0.03;

/// Lowers a stopped channel to silence, sample by sample over the frames left, on the mixer's thread. Unlike a fade
/// of the channel's volume, it follows the samples mixed rather than the wall clock, so a recording keeps it too.
void ApplyStopFade(int, void* stream, int byteCount, void* framesLeft) {
    auto& left = *static_cast<std::atomic<int>*>(framesLeft);
    const std::span samples(static_cast<float*>(stream), static_cast<size_t>(byteCount) / sizeof(float));
    int remaining = left.load();
    // Samples come in pairs of left and right, and both get the same gain, so the counter falls by
    // one for each frame. At 0 the channel stays silent until Mix halts it.
    for (size_t i = 0; i + 1 < samples.size(); i += 2) {
        const float gain = static_cast<float>(std::max(remaining, 0)) / StopFadeFrames;
        samples[i] *= gain;
        samples[i + 1] *= gain;
        remaining = std::max(remaining - 1, 0);
    }
    left.store(remaining);
}

// The channel's volume has few steps, so it is rounded up and the finer panning makes up the difference.
void SetGain(int channel, StereoGain gain) {
    // A louder side of 0.3 asks for 38.4 of 128 steps and gets 39. The panning then becomes 251 of
    // 255, which brings the product back to about 0.3. Rounding down would need a panning above
    // 255. The floor of 1 in the next line avoids a division by zero in silence.
    const int volume = Math::CeilToInt(gain.Louder() * MIX_MAX_VOLUME);
    const float toPanning = static_cast<float>(UINT8_MAX * MIX_MAX_VOLUME) / static_cast<float>(std::max(volume, 1));
    Mix_Volume(channel, volume);
    Mix_SetPanning(channel, static_cast<Uint8>(Math::RoundToInt(gain.left * toPanning)),
                   static_cast<Uint8>(Math::RoundToInt(gain.right * toPanning)));
}

/// SDL's output to a file, with no wait for real time: the recorder paces it. Its own file is left empty.
class SilentDiskOutput {
public:
    SilentDiskOutput() : _logPriority(SDL_LogGetPriority(SDL_LOG_CATEGORY_AUDIO)) {
        // It warns that it writes to a file, as it is meant to.
        SDL_LogSetPriority(SDL_LOG_CATEGORY_AUDIO, SDL_NUM_LOG_PRIORITIES);
        // The override priority makes this hint win over an environment variable that names
        // another driver.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "disk", SDL_HINT_OVERRIDE);
        Swap("SDL_DISKAUDIOFILE", "/dev/null");
        Swap("SDL_DISKAUDIODELAY", "0");
    }
    SilentDiskOutput(const SilentDiskOutput&) = delete;

    ~SilentDiskOutput() {
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
        SDL_LogSetPriority(SDL_LOG_CATEGORY_AUDIO, _logPriority);
        for (const auto& [name, value] : _before) {
            value ? setenv(name, value->c_str(), 1) : unsetenv(name);
        }
    }

private:
    void Swap(const char* name, const char* value) {
        const char* before = std::getenv(name);
        // The old value is copied, because setenv may overwrite the text that getenv points to. An
        // unset variable is kept as nullopt, so that it is unset again afterwards.
        _before.emplace_back(name, before != nullptr ? std::optional<std::string>(before) : std::nullopt);
        setenv(name, value, 1);
    }

    SDL_LogPriority _logPriority;
    std::vector<std::pair<const char*, std::optional<std::string>>> _before;
};

// The disk settings last until this returns, which covers the opening of the device, and are then
// put back. On failure the subsystem is closed again, so a device that is not open has nothing to
// shut down.
bool OpenOutput(bool isRecording) {
    const std::optional<SilentDiskOutput> disk = isRecording ? std::make_optional<SilentDiskOutput>() : std::nullopt;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return false;
    }
    // Mixing in floats keeps a sum above full scale intact until the limiter has seen it.
    if (Mix_OpenAudioDevice(AudioDevice::SampleRate, AUDIO_F32SYS, 2, BufferFrames, nullptr, 0) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}

} // namespace

AudioDevice::AudioDevice() : AudioDevice(nullptr) {}

AudioDevice::AudioDevice(const std::filesystem::path& recording)
    : AudioDevice(std::make_unique<AudioRecorder>(recording, SampleRate)) {}

// Opening the output depends on whether there is a recorder, so _recorder has to be initialised
// before _isOpen.
AudioDevice::AudioDevice(std::unique_ptr<AudioRecorder> recorder)
    : _recorder(std::move(recorder)),
      _startTime(Time::RealTime()),
      _isOpen(OpenOutput(_recorder != nullptr)),
      _limiter(SampleRate) {
    for (std::atomic<int>& fade : _stopFades) {
        fade = NoStopFade;
    }
    if (!_isOpen) {
        Log::Info(fmt::format("No sound device; playing silently ({})", SDL_GetError()));
        return;
    }
    Mix_AllocateChannels(ChannelCount);
    // The mixer's thread may call AfterMix from here on, so the limiter and the recorder must be
    // ready by now.
    Mix_SetPostMix(AfterMix, this);
    AudioSource::OnAnyStarted().Add(this, &AudioDevice::HandleSourceStarted);
    Runtime::On(FramePhase::Audio).Add(this, &AudioDevice::Update);
}

AudioDevice::~AudioDevice() {
    if (!_isOpen) {
        return;
    }
    // Voices still playing are released at the closing time, so that the recorder gets a note of
    // them as well.
    if (_recorder) {
        const auto releaseAll = [this] {
            for (int channel = 0; channel < ChannelCount; ++channel) {
                if (_voices[channel].clip != nullptr) {
                    Release(channel);
                }
            }
        };
        _recorder->Apply(releaseAll, _recorder->Offset() + Time::RealTime() - _startTime);
        _recorder->Release();
    }
    // The callback is taken away first, so that the mixer no longer reaches into this object while
    // it is torn down. A clip that failed to load has a null entry below, which Mix_FreeChunk
    // passes over.
    Mix_SetPostMix(nullptr, nullptr);
    for (const auto& [clip, samples] : _samples) {
        Mix_FreeChunk(samples);
    }
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Limiter::Activity AudioDevice::LimiterActivity() const {
    return _recorder ? _limiter.Seen() : Limiter::Activity{};
}

void AudioDevice::AfterMix(void* device, Uint8* stream, int byteCount) {
    auto& self = *static_cast<AudioDevice*>(device);
    const std::span samples(reinterpret_cast<float*>(stream), byteCount / sizeof(float));
    // The limiter works on the finished sum in place, and the recorder takes the samples after it,
    // so a recording holds the limited sound.
    self._limiter.Process(samples);
    if (self._recorder) {
        self._recorder->Take(samples);
    }
}

void AudioDevice::HandleSourceStarted(AudioSource& source) {
    // A source started twice before the next mix keeps its later start alone. Its clip and looping
    // are noted as they are at this moment.
    std::erase_if(_starting, [&](const Voice& voice) { return voice.source == &source; });
    _starting.push_back({source, source.clip, source.loop, Time::RealTime()});
}

void AudioDevice::Update() {
    if (_recorder) {
        // The time handed over is the recorder's offset plus the seconds since this device was
        // made.
        _recorder->Apply([this] { Mix(); }, _recorder->Offset() + Time::RealTime() - _startTime);
    } else {
        Mix();
    }
}

void AudioDevice::Mix() {
    for (int channel = 0; channel < ChannelCount; ++channel) {
        // A fade is over when its counter reaches 0 or when the clip ran out by itself. Halting
        // these first frees their channels for this frame's starts.
        if (_stopFades[channel] != NoStopFade && (_stopFades[channel] == 0 || Mix_Playing(channel) == 0)) {
            Halt(channel);
        }
    }
    // A source that starts again leaves the channel that played it.
    for (const Voice& starting : _starting) {
        for (int channel = 0; channel < ChannelCount; ++channel) {
            // This must precede Follow, which would see the source playing and keep the old voice
            // going beside the new one.
            if (_voices[channel].source == starting.source) {
                Release(channel);
            }
        }
    }
    // Stopped sources lose their voices here, before the starts. IsMasked can then ask each
    // remaining voice's source for its gain.
    for (int channel = 0; channel < ChannelCount; ++channel) {
        Follow(channel);
    }
    for (const Voice& voice : _starting) {
        Start(voice);
    }
    _starting.clear();
    // A pause only mutes the channels, so the voices keep their places.
    Mix_MasterVolume(Runtime::IsPaused() ? 0 : MIX_MAX_VOLUME);
}

void AudioDevice::Follow(int channel) {
    Voice& voice = _voices[channel];
    if (voice.source && voice.source->IsPlaying()) {
        const StereoGain gain = voice.source->HeardGain();
        voice.loudestGain = std::max(voice.loudestGain, gain.Louder());
        SetGain(channel, gain);
    } else if (voice.clip != nullptr) {
        Release(channel);
    }
}

void AudioDevice::Release(int channel) {
    const Voice& voice = _voices[channel];
    if (_recorder && voice.clip != nullptr) {
        // The note is made before the voice is cleared, since the reference above looks into the
        // very slot that is emptied.
        _recorder->NoteVoice(voice.recordedAt, _recorder->MixedSeconds(), voice.clip->file, voice.loudestGain);
    }
    _voices[channel] = {};
    // Cut short, a sound would click. The channel stays taken until the fade is over.
    _stopFades[channel] = StopFadeFrames;
    // The counter is set before the effect is registered, because the mixer may run it at once.
    // With nothing playing, or if the effect is refused, there is no fade to wait for.
    if (Mix_Playing(channel) == 0 || Mix_RegisterEffect(channel, ApplyStopFade, nullptr, &_stopFades[channel]) == 0) {
        Halt(channel);
    }
}

void AudioDevice::Halt(int channel) {
    // Halting has to come before the counter is reset. An effect still running would write its own
    // count over NoStopFade.
    Mix_HaltChannel(channel); // Which also ends its effects.
    _stopFades[channel] = NoStopFade;
}

void AudioDevice::Start(const Voice& voice) {
    // The source may have stopped again since it was noted. A masked start is dropped for good,
    // not put off to a later frame.
    if (!voice.source || !voice.source->IsPlaying() || IsMasked(voice)) {
        return;
    }
    Mix_Chunk* samples = SamplesOf(*voice.clip);
    // A channel is sought only once there are samples, because taking one may cut off another
    // sound.
    const int channel = samples != nullptr ? TakeChannel() : -1;
    if (channel >= 0) {
        const StereoGain gain = voice.source->HeardGain();
        _voices[channel] = voice;
        _voices[channel].loudestGain = gain.Louder();
        _voices[channel].recordedAt = _recorder ? _recorder->MixedSeconds() : 0.0;
        // The gain is set before playing, so that the first samples do not come out at the level
        // of the channel's previous voice.
        SetGain(channel, gain);
        Mix_PlayChannel(channel, samples, voice.isLooping ? -1 : 0);
    }
}

bool AudioDevice::IsMasked(const Voice& voice) const {
    constexpr float noticeablyLouder = 1.5f;
    const float gain = voice.source->HeardGain().Louder();
    // Two takes count as the same sound, and a voice without a clip matches nothing. Beside a
    // voice of gain 0.5 that began 0.02 seconds earlier, a start at 0.6 is masked, being below
    // 0.75, but one at 0.8 is heard. Starts of the same frame count too, as Start fills _voices
    // one by one.
    const auto masks = [&](const Voice& other) {
        const bool isSameSound = other.clip == voice.clip || (other.clip != nullptr && !other.clip->sound.empty() &&
                                                              other.clip->sound == voice.clip->sound);
        return isSameSound && voice.startTime - other.startTime < MaskingTime &&
               gain < other.source->HeardGain().Louder() * noticeablyLouder;
    };
    // A loop is exempt even when silent, since it may become audible later. A single shot that
    // begins silent is not played at all.
    return !voice.isLooping && (gain == 0.0f || std::ranges::any_of(_voices, masks));
}

int AudioDevice::TakeChannel() {
    const int free = Mix_GroupAvailable(AllChannels);
    if (free >= 0) {
        return free;
    }
    // False sorts before true, so single shots come ahead of loops and the earliest start comes
    // first among them. A loop is found here only when all voices loop, and then the new sound
    // goes unheard.
    const auto* oldest = std::ranges::min_element(
        _voices, {}, [](const Voice& voice) { return std::pair(voice.isLooping, voice.startTime); });
    if (oldest->isLooping) {
        return -1;
    }
    const int channel = static_cast<int>(oldest - _voices.data());
    // Release notes and clears the old voice, and Halt then cuts its fade short, because the
    // channel is needed at once.
    Release(channel);
    Halt(channel);
    return channel;
}

Mix_Chunk* AudioDevice::SamplesOf(const AudioClip& clip) {
    const auto [entry, isNew] = _samples.try_emplace(&clip);
    // A clip is decoded when it is first played. A failed load leaves its null entry in place, so
    // the error is logged once and later starts of that clip stay silent.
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
