#include "Engine/Audio/Limiter.h"

namespace Engine {

namespace {

/// Seconds. Long against a wave of the deepest thump, which would otherwise be flattened crest by crest.
constexpr float RecoveryTime = 0.4f;

} // namespace

Limiter::Limiter(int sampleRate) : _decayPerFrame(std::exp(-1.0f / (RecoveryTime * static_cast<float>(sampleRate)))) {}

void Limiter::Process(std::span<float> samples) {
    for (size_t i = 0; i + 1 < samples.size(); i += 2) {
        const float peak = std::max(std::abs(samples[i]), std::abs(samples[i + 1]));
        _recentPeak = std::max({_recentPeak * _decayPerFrame, peak, Ceiling});
        const float gain = Ceiling / _recentPeak;
        samples[i] *= gain;
        samples[i + 1] *= gain;

        ++_seen.frames;
        _seen.framesTurnedDown += gain < 1.0f ? 1 : 0;
        _seen.framesOverFullScale += peak > 1.0f ? 1 : 0;
        _seen.loudestPeak = std::max(_seen.loudestPeak, peak);
    }
}

} // namespace Engine
