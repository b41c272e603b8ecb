#pragma once

#include <cstddef>
#include <vector>

namespace Corvane::Art {

inline constexpr int SampleRate = 32000;

/// A value that starts at one level and settles on another, covering two thirds of the way in about `seconds`.
struct Glide {
    Glide(float steady) : Glide(steady, steady, 1.0f) {}
    Glide(float start, float end, float time) : from(start), to(end), seconds(time) {}

    float At(float time) const;

    float from;
    float to;
    float seconds;
};

/// A stretch of mono sound being worked on, full scale at 1. Each treatment changes it in place and returns it, so a
/// recipe reads as a chain. Times are seconds, frequencies hertz.
class Signal {
public:
    Signal() = default;

    /// Silence.
    explicit Signal(float seconds) : samples(ToSamples(seconds)) {}

    static size_t ToSamples(float seconds);
    static float ToSeconds(size_t index) { return static_cast<float>(index) / SampleRate; }
    float Seconds() const { return ToSeconds(samples.size()); }

    /// Mixes in another signal, growing to hold it.
    Signal& Add(const Signal& other, float gain = 1.0f, float at = 0.0f);

    /// Multiplies by a gain that is a function of time.
    template <class Gain>
    Signal& Shape(Gain gainAt) {
        for (size_t i = 0; i < samples.size(); ++i) {
            samples[i] *= gainAt(ToSeconds(i));
        }
        return *this;
    }

    /// Rises over the attack, then dies away so as to be silent at the end.
    Signal& Strike(float attack);

    /// Eases in at the start and out at the end.
    Signal& Fade(float in, float out);

    Signal& LowPass(Glide cutoff);
    Signal& HighPass(Glide cutoff);
    Signal& BandPass(Glide centre, float sharpness);

    /// Rounds off the peaks. It gives a deep sound the overtones by which a phone's speaker can suggest it.
    Signal& Saturate(float drive);

    /// Adds a tail that falls by 60 dB in the given time.
    Signal& Reverberate(float seconds, float wetness);

    /// Makes a loop of this length: whatever sounds beyond it is laid over the beginning.
    Signal& WrapAt(float seconds);

    /// Takes away any constant offset: a high pass would do so too, but would break a loop's seam.
    Signal& RemoveOffset();

    /// Cuts off the end where it has become inaudible.
    Signal& TrimTail();

    /// Brings the loudest tenth of a second to this level (RMS, dB below full scale), peaks permitting.
    Signal& SetLoudness(float decibels);

    std::vector<float> samples;

private:
    enum class Band { Low, Middle, High };

    Signal& Filter(Band band, Glide frequency, float sharpness);
    float Peak() const;
    float LoudestRms() const;
};

} // namespace Corvane::Art
