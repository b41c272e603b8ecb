#pragma once

#include <span>

namespace Engine {

/// Turns the whole mix down, at once, when it would clip, and lets it back up gently. A quiet mix passes unchanged.
class Limiter {
public:
    /// Of full scale. The margin is for the resampling that may follow.
    static constexpr float Ceiling = 0.89f;

    explicit Limiter(int sampleRate);

    /// The samples alternate left and right.
    void Process(std::span<float> samples);

private:
    float _decayPerFrame;
    float _recentPeak = 0.0f;
};

} // namespace Engine
