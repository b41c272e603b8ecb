#pragma once

#include <cstdint>
#include <span>

namespace Engine {

/// Turns the whole mix down, at once, when it would clip, and lets it back up gently. A quiet mix passes unchanged.
class Limiter {
public:
    /// Of full scale. The margin is for the resampling that may follow.
    static constexpr float Ceiling = 0.89f;

    /// What it has had to do so far, counted in frames of one left and one right sample.
    struct Activity {
        int64_t frames = 0;
        int64_t framesTurnedDown = 0;    ///< By a peak then or in the moments before.
        int64_t framesOverFullScale = 0; ///< Those that would have clipped without it.
        float loudestPeak = 0.0f;        ///< The highest sample it was given, of full scale.
    };

    explicit Limiter(int sampleRate);

    /// The samples alternate left and right.
    void Process(std::span<float> samples);

    const Activity& Seen() const { return _seen; }

private:
    float _decayPerFrame;
    float _recentPeak = 0.0f;
    Activity _seen;
};

} // namespace Engine
