#pragma once

#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <span>
#include <string_view>

namespace Engine {

/// Stands in for the speakers. The mixer works on its own thread, as fast as it is let: the recorder holds it after
/// each buffer until the engine's clock has gone on, so that on a virtual clock the recording is what a player would
/// have heard in real time, sample for sample the same on every run. Every change to the mixer is handed to Apply,
/// which makes it on the mixer's thread between two buffers.
///
/// The file holds 32-bit float frames, left then right, in the machine's byte order; FILE.voices has a line for each
/// clip that was heard, "START END FILE GAIN": seconds into the recording, and the loudest gain it was given. Both are
/// appended to, so that several runs make one recording.
class AudioRecorder {
public:
    AudioRecorder(const std::filesystem::path& file, int sampleRate);
    AudioRecorder(const AudioRecorder&) = delete;

    /// The seconds that the recording already held when this one began.
    double Offset() const { return _offsetSeconds; }

    /// From the mixer's thread, with each buffer as it goes to the speakers. Waits there for the clock.
    void Take(std::span<const float> samples);

    /// Makes the change on the mixer's thread, and lets it mix until the recording is this long, to the buffer.
    void Apply(std::function<void()> change, double seconds);

    /// Seconds into the recording, to the last buffer mixed. Only for the change being applied.
    double MixedSeconds() const { return _offsetSeconds + static_cast<double>(_mixedFrames) / _sampleRate; }

    void NoteVoice(double start, double end, std::string_view clip, float loudestGain);

    /// Stops recording and waiting, so that the mixer can be closed.
    void Release();

private:
    std::ofstream _samples;
    std::ofstream _voices;
    double _sampleRate;
    double _offsetSeconds;

    std::mutex _mutex;
    std::condition_variable _turn;
    std::function<void()> _change;
    int64_t _mixedFrames = 0;
    int64_t _allowedFrames = 0;
    bool _isHeld = false;
    bool _isReleased = false;
};

} // namespace Engine
