/*
 * Treats a buffer of mono samples in place: mixing, envelopes, filters, saturation, reverberation,
 * looping and levelling. Envelopes and the final gain go through Shape, the three filters share
 * one routine, and the echoes are built in a separate signal that Add mixes back in. Order matters
 * to a chain: Reverberate lengthens the buffer, so WrapAt must follow it to fold the tail into the
 * start, and SetLoudness measures the samples as they stand, so a later treatment can shift the
 * level.
 */
#include "Tools/Art/Sound/Signal.h"

#include "Engine/Core/Math.h"

#include <numeric>

namespace Corvane::Art {

using namespace Engine;

namespace {

constexpr float FlatResponse = 0.707f; // The sharpness at which a filter has no resonant bump.
constexpr float PeakCeiling = 0.85f;   // Leaves room for the overshoot of resampling.
constexpr float StrikeFall = 5.0f;     // Time constants that a struck sound lasts.
constexpr float Inaudible = 0.004f;    // Of the peak.
constexpr float LoudnessWindow = 0.1f;

// Echo spacings in seconds with no common measure, so that the echoes never line up into a pitch.
constexpr std::array EchoSpacings{0.0297f, 0.0371f, 0.0411f, 0.0437f, 0.0533f, 0.0619f};
constexpr std::array DiffusionSpacings{0.0126f, 0.0051f, 0.0017f};

/// Adds a train of echoes, each fainter and duller than the last.
void AddEchoes(const std::vector<float>& dry, float spacing, float seconds, std::vector<float>& wet) {
    constexpr float brightness = 0.55f;
    // An echo passes round seconds / spacing times in the whole tail, and that many factors
    // multiply to 0.001, which is -60 dB. A spacing of 0.0297 over 1.5 seconds gives about 0.87 a
    // pass.
    const float feedback = std::pow(0.001f, spacing / seconds);
    std::vector<float> line(Signal::ToSamples(spacing));
    float dulled = 0.0f;
    for (size_t i = 0; i < dry.size(); ++i) {
        // The line is a ring one spacing long, so the slot still holds what was written one
        // spacing ago. It must be read before it is overwritten below.
        float& slot = line[i % line.size()];
        wet[i] += slot;
        // A one-pole low pass inside the loop, so an echo loses more of its treble with each pass.
        dulled += (slot - dulled) * brightness;
        slot = dry[i] + dulled * feedback;
    }
}

/// Smears echoes in time without changing their colour.
void Diffuse(std::vector<float>& samples, float spacing) {
    constexpr float feedback = 0.6f;
    std::vector<float> line(Signal::ToSamples(spacing));
    for (size_t i = 0; i < samples.size(); ++i) {
        float& slot = line[i % line.size()];
        const float delayed = slot;
        slot = samples[i] + delayed * feedback;
        // Feeding the new slot back with the opposite sign makes this an all-pass: it shifts
        // phases but leaves the strength of each frequency alone.
        samples[i] = delayed - slot * feedback;
    }
}

} // namespace

float Glide::At(float time) const {
    return to + (from - to) * std::exp(-time / seconds);
}

size_t Signal::ToSamples(float seconds) {
    return static_cast<size_t>(std::lround(static_cast<double>(seconds) * SampleRate));
}

Signal& Signal::Add(const Signal& other, float gain, float at) {
    const size_t start = ToSamples(at);
    samples.resize(std::max(samples.size(), start + other.samples.size()));
    for (size_t i = 0; i < other.samples.size(); ++i) {
        samples[start + i] += other.samples[i] * gain;
    }
    return *this;
}

Signal& Signal::Strike(float attack) {
    const float fall = Seconds() - attack;
    // The curve reaches exp(-5), about 0.007, at the end and not zero, so the fade below takes the
    // last quarter of the fall down to silence.
    Shape([=](float time) { return std::exp(-StrikeFall * std::max(time - attack, 0.0f) / fall); });
    return Fade(attack, fall / 4);
}

Signal& Signal::Fade(float in, float out) {
    const float end = Seconds();
    return Shape([=](float time) {
        return Math::SmoothStep(0.0f, 1.0f, time / in) * Math::SmoothStep(0.0f, 1.0f, (end - time) / out);
    });
}

Signal& Signal::LowPass(Glide cutoff) {
    return Filter(Band::Low, cutoff, FlatResponse);
}

Signal& Signal::HighPass(Glide cutoff) {
    return Filter(Band::High, cutoff, FlatResponse);
}

Signal& Signal::BandPass(Glide centre, float sharpness) {
    return Filter(Band::Middle, centre, sharpness);
}

// A state-variable filter with trapezoidal integrators, which stays stable while its frequency moves.
Signal& Signal::Filter(Band band, Glide frequency, float sharpness) {
    constexpr size_t retuneEvery = 16;
    const float damping = 1.0f / sharpness;
    float step = 0.0f;
    float middleState = 0.0f;
    float lowState = 0.0f;
    for (size_t i = 0; i < samples.size(); ++i) {
        if (i % retuneEvery == 0) {
            // The tangent is costly, so it is renewed once in 16 samples, or half a millisecond.
            // The frequency must stay below half the sample rate, where the tangent has its pole.
            step = std::tan(Math::Pi * frequency.At(ToSeconds(i)) / SampleRate);
        }
        // High depends on the low and middle outputs of this same sample, so the equation is
        // solved for it first, and the other two follow from it.
        const float high = (samples[i] - (damping + step) * middleState - lowState) / (1 + step * (damping + step));
        const float middle = step * high + middleState;
        const float low = step * middle + lowState;
        middleState = step * high + middle;
        lowState = step * middle + low;
        // The middle band peaks at a gain equal to the sharpness. Multiplying by the damping
        // brings that to 1, so a sharper band gets narrower but not louder.
        samples[i] = band == Band::Low ? low : (band == Band::High ? high : middle * damping);
    }
    return *this;
}

Signal& Signal::Saturate(float drive) {
    // Dividing by the peak makes the drive mean the same for quiet and loud input: the highest
    // peak comes out at tanh(drive).
    const float gain = drive / Peak();
    for (float& sample : samples) {
        sample = std::tanh(sample * gain);
    }
    return *this;
}

Signal& Signal::Reverberate(float seconds, float wetness) {
    samples.resize(samples.size() + ToSamples(seconds));
    Signal wet;
    wet.samples.resize(samples.size());
    for (const float spacing : EchoSpacings) {
        AddEchoes(samples, spacing, seconds, wet.samples);
    }
    for (const float spacing : DiffusionSpacings) {
        Diffuse(wet.samples, spacing);
    }
    return Add(wet, wetness / EchoSpacings.size());
}

Signal& Signal::WrapAt(float seconds) {
    const size_t length = ToSamples(seconds);
    for (size_t i = length; i < samples.size(); ++i) {
        // The remainder lets a tail longer than the loop go round more than once.
        samples[i % length] += samples[i];
    }
    samples.resize(length);
    return *this;
}

Signal& Signal::TrimTail() {
    const float floor = Peak() * Inaudible;
    while (!samples.empty() && std::abs(samples.back()) < floor) {
        samples.pop_back();
    }
    return *this;
}

Signal& Signal::RemoveOffset() {
    if (samples.empty()) {
        return *this;
    }
    const auto mean =
        static_cast<float>(std::accumulate(samples.begin(), samples.end(), 0.0) / static_cast<double>(samples.size()));
    for (float& sample : samples) {
        sample -= mean;
    }
    return *this;
}

Signal& Signal::SetLoudness(float decibels) {
    // The smaller gain wins. For -12 dB with an RMS of 0.1 and a peak of 0.5, loudness asks for
    // 2.5 but the ceiling allows 1.7, so the sound ends up quieter than asked.
    const float gain = std::min(std::pow(10.0f, decibels / 20) / LoudestRms(), PeakCeiling / Peak());
    return Shape([gain](float) { return gain; });
}

float Signal::Peak() const {
    const auto [lowest, highest] = std::ranges::minmax(samples);
    return std::max(-lowest, highest);
}

float Signal::LoudestRms() const {
    const size_t window = ToSamples(LoudnessWindow);
    double energy = 0.0;
    double loudest = 0.0;
    for (size_t i = 0; i < samples.size(); ++i) {
        const float leaving = i >= window ? samples[i - window] : 0.0f;
        // A running sum over the last 3200 samples: the new square comes in and the one that
        // leaves the window goes out.
        energy += samples[i] * samples[i] - leaving * leaving;
        loudest = std::max(loudest, energy);
    }
    return static_cast<float>(std::sqrt(loudest / static_cast<double>(window)));
}

} // namespace Corvane::Art
