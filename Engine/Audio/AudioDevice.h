#pragma once

#include "Engine/Audio/AudioRecorder.h"
#include "Engine/Audio/Limiter.h"
#include "Engine/Core/Ref.h"

#include <array>
#include <atomic>
#include <memory>
#include <unordered_map>
#include <vector>

struct Mix_Chunk;

namespace Engine {

class AudioSource;
struct AudioClip;

/// Makes the sources heard. The program makes one after the Runtime and before the first frame; tests and the driver
/// make none. It only ever reads the sources, so the game runs the same without it. Where the machine has no sound
/// output it says so in the log and does nothing. It is silent while the program is in the background.
class AudioDevice final : public Object {
public:
    /// That of our clips, which therefore load without resampling and loop exactly.
    static constexpr int SampleRate = 32000;

    AudioDevice();
    /// Into a file in place of the speakers, on the engine's clock: see AudioRecorder.
    explicit AudioDevice(const std::filesystem::path& recording);
    AudioDevice(const AudioDevice&) = delete;
    ~AudioDevice() override;

    bool IsOpen() const { return _isOpen; }

    /// What the limiter has done so far. Only while recording, when the mixer waits between frames.
    Limiter::Activity LimiterActivity() const;

private:
    static constexpr int ChannelCount = 48;

    /// One playing of a clip by a source.
    struct Voice {
        Ref<AudioSource> source;
        const AudioClip* clip = nullptr; ///< Null on a channel that follows no source.
        bool isLooping = false;
        double startTime = 0.0;
        float loudestGain = 0.0f; ///< So far, for a recording.
        double recordedAt = 0.0;  ///< Seconds into the recording.
    };

    explicit AudioDevice(std::unique_ptr<AudioRecorder> recorder);
    static void AfterMix(void* device, uint8_t* stream, int byteCount);

    void HandleSourceStarted(AudioSource& source);
    void Update();
    /// Every call into the mixer is made from here, so that a recording can make them on the mixer's thread.
    void Mix();

    void Follow(int channel);
    /// Fades it out, and notes it in a recording.
    void Release(int channel);
    void Halt(int channel);
    void Start(const Voice& voice);
    bool IsMasked(const Voice& voice) const;

    /// A free one, or else that of the oldest sound that does not loop; negative when there is neither.
    int TakeChannel();
    Mix_Chunk* SamplesOf(const AudioClip& clip);

    std::unique_ptr<AudioRecorder> _recorder;
    double _startTime;
    bool _isOpen = false;
    Limiter _limiter;                        ///< Belongs to the audio thread.
    std::array<Voice, ChannelCount> _voices; ///< By channel.
    /// By channel: the frames that its fade has left, while it is being stopped. Shared with the mixer's thread.
    std::array<std::atomic<int>, ChannelCount> _stopFades;
    std::vector<Voice> _starting; ///< They wait for the end of the frame, when their places are final.
    std::unordered_map<const AudioClip*, Mix_Chunk*> _samples;
};

} // namespace Engine
