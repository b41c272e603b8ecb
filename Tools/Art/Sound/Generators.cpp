/*
 * Builds sounds sample by sample: white noise, a sine that may glide, and struck bodies layered
 * from decaying sines. Each function returns a new Signal, and the noise alone draws on the random
 * stream.
 */
#include "Tools/Art/Sound/Generators.h"

#include <numbers>

namespace Corvane::Art {

namespace {

constexpr double RadiansPerSampleAtOneHertz = 2 * std::numbers::pi / SampleRate;
constexpr float HighestOvertone = 0.45f * SampleRate; // Anything higher would fold back as a false tone.

/// A sine that falls by 60 dB, by recurrence: the music has thousands of them.
Signal DyingSine(float frequency, float seconds) {
    Signal sine(seconds);
    const double turn = frequency * RadiansPerSampleAtOneHertz;
    // Applied once a sample, this leaves a thousandth of the amplitude after the last one.
    const double keep = std::pow(0.001, 1.0 / static_cast<double>(sine.samples.size()));
    const double pull = 2 * keep * std::cos(turn);
    double current = 0.0;
    double next = keep * std::sin(turn);
    for (float& sample : sine.samples) {
        sample = static_cast<float>(current);
        // The new value is worked out before the exchange stores it, so both old ones are still at
        // hand.
        current = std::exchange(next, pull * next - keep * keep * current);
    }
    return sine;
}

} // namespace

Signal Noise(RandomStream& random, float seconds) {
    Signal noise(seconds);
    std::ranges::generate(noise.samples, [&] { return random.Range(-1.0f, 1.0f); });
    return noise;
}

Signal Tone(Glide frequency, float seconds) {
    Signal tone(seconds);
    double phase = 0.0;
    for (size_t i = 0; i < tone.samples.size(); ++i) {
        tone.samples[i] = static_cast<float>(std::sin(phase));
        // Adding up the turn of each sample keeps the wave unbroken while the pitch glides; the
        // sine of frequency times time would go wrong.
        phase += frequency.At(Signal::ToSeconds(i)) * RadiansPerSampleAtOneHertz;
    }
    return tone;
}

Signal Ring(float frequency, float seconds, std::initializer_list<Overtone> overtones) {
    Signal ring = DyingSine(frequency, seconds);
    for (const Overtone& overtone : overtones) {
        if (frequency * overtone.ratio < HighestOvertone) {
            ring.Add(DyingSine(frequency * overtone.ratio, seconds * overtone.life), overtone.gain);
        }
    }
    return ring;
}

} // namespace Corvane::Art
