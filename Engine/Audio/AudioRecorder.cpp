/*
 * Writes the mixed samples to disk and passes the turn between two threads. Take writes a buffer
 * on the mixer's thread, and once the allowance is used up it sets _isHeld and sleeps. Apply waits
 * for that, leaves a change and a new allowance, and sleeps until the mixer is held again. Release
 * wakes both.
 */
#include "Engine/Audio/AudioRecorder.h"

namespace Engine {

namespace {

constexpr int ChannelCount = 2;
constexpr double FrameBytes = ChannelCount * sizeof(float);

std::ofstream OpenToAppend(const std::filesystem::path& file) {
    std::ofstream stream(file, std::ios::binary | std::ios::app);
    if (!stream) {
        throw std::runtime_error(fmt::format("{}: cannot be written", file.string()));
    }
    return stream;
}

} // namespace

// The size of the old samples gives the offset: at 32000 frames a second, 256000 bytes of 8-byte
// frames are 1 second.
AudioRecorder::AudioRecorder(const std::filesystem::path& file, int sampleRate)
    : _samples(OpenToAppend(file)),
      _voices(OpenToAppend(file.string() + ".voices")),
      _sampleRate(sampleRate),
      _offsetSeconds(std::filesystem::exists(file)
                         ? static_cast<double>(std::filesystem::file_size(file)) / FrameBytes / sampleRate
                         : 0.0) {}

void AudioRecorder::Take(std::span<const float> samples) {
    std::unique_lock lock(_mutex);
    if (_isReleased) {
        return;
    }
    _samples.write(reinterpret_cast<const char*>(samples.data()), static_cast<std::streamsize>(samples.size_bytes()));
    const auto frames = static_cast<int64_t>(samples.size() / ChannelCount);
    _mixedFrames += frames;
    // Expects the next buffer to be as long as this one. With 1024 frames each and 3000 allowed,
    // it holds at 2048.
    while (!_isReleased && _mixedFrames + frames > _allowedFrames) {
        _isHeld = true;
        _turn.notify_all();
        _turn.wait(lock, [this] { return !_isHeld || _isReleased; });
        if (const std::function<void()> change = std::exchange(_change, nullptr)) {
            // _isHeld stays false while the change runs unlocked, so Apply does not take it for
            // finished.
            lock.unlock();
            change();
            lock.lock();
        }
    }
}

void AudioRecorder::Apply(std::function<void()> change, double seconds) {
    std::unique_lock lock(_mutex);
    _turn.wait(lock, [this] { return _isHeld || _isReleased; });
    if (_isReleased) {
        return;
    }
    _change = std::move(change);
    // This counts only the present run's frames: with an offset of 2, 2.5 seconds allow 16000 at
    // 32000 a second. The allowance never shrinks.
    _allowedFrames = std::max<int64_t>(_allowedFrames, std::llround((seconds - _offsetSeconds) * _sampleRate));
    _isHeld = false;
    _turn.notify_all();
    _turn.wait(lock, [this] { return _isHeld || _isReleased; });
}

void AudioRecorder::NoteVoice(double start, double end, std::string_view clip, float loudestGain) {
    _voices << fmt::format("{:.3f} {:.3f} {} {:.4f}\n", start, end, clip, loudestGain);
}

void AudioRecorder::Release() {
    const std::scoped_lock lock(_mutex);
    _isReleased = true;
    _samples.flush();
    _voices.flush();
    _turn.notify_all();
}

} // namespace Engine
