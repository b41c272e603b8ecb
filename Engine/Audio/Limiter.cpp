#include "Engine/Audio/Limiter.h"

namespace Engine {

namespace {

/// Seconds. Long against a wave of the deepest thump, which would otherwise be flattened crest by crest.
constexpr float RecoveryTime = 0.4f;

} // namespace

Limiter::Limiter(int sampleRate) : _decayPerFrame(std::exp(-1.0f / (RecoveryTime * static_cast<float>(sampleRate)))) {}

void Limiter::Process(std::span<float> samples) {
    for (size_t i = 0; i + 1 < samples.size(); i += 2) {
        _recentPeak = std::max({_recentPeak * _decayPerFrame, std::abs(samples[i]), std::abs(samples[i + 1]), Ceiling});
        const float gain = Ceiling / _recentPeak;
        samples[i] *= gain;
        samples[i + 1] *= gain;
    }
}

} // namespace Engine
