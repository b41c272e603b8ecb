/*
 * Plays single notes of a small band. Concertina and whistle add up harmonics in Sustain, the lute
 * and the bass let one struck Ring die away, and the percussion lays filtered noise over a thump
 * or scattered rings. The percussion draws on the caller's random stream, so hits differ; the
 * pitched notes depend on their arguments alone.
 */
#include "Tools/Art/Sound/Instruments.h"

#include "Engine/Core/Math.h"
#include "Tools/Art/Sound/Foley.h"

namespace Corvane::Art::Instruments {

using namespace Engine;

namespace {

constexpr float TwoPi = 2 * Math::Pi;
constexpr float Release = 0.05f;

/// A held note with the given strengths of harmonics. Its vibrato, a fraction of the pitch, grows as it is held.
Signal Sustain(float frequency, float seconds, std::initializer_list<float> harmonics, float vibrato) {
    constexpr float vibratoRate = 5.4f;
    constexpr float vibratoOnset = 0.45f;
    Signal note(seconds + Release);
    float phase = 0.0f;
    for (size_t i = 0; i < note.samples.size(); ++i) {
        // Each harmonic follows from the two below it.
        const float twiceCosine = 2 * std::cos(phase);
        float below = 0.0f;
        float sine = std::sin(phase);
        for (const float strength : harmonics) {
            note.samples[i] += strength * sine;
            // The sine of n+1 phases is 2 cos(phase) times that of n, less that of n-1. Starting
            // from sin 0 = 0, one sine and one cosine per sample serve all harmonics.
            below = std::exchange(sine, twiceCosine * sine - below);
        }
        const float time = Signal::ToSeconds(i);
        const float waver = vibrato * Math::Clamp01(time / vibratoOnset) * std::sin(TwoPi * vibratoRate * time);
        phase += TwoPi * frequency * (1 + waver) / SampleRate;
        // Wrapped so that the float keeps its precision through a long note.
        phase -= phase > TwoPi ? TwoPi : 0.0f;
    }
    return note;
}

} // namespace

// Two reeds tuned slightly apart beat against each other.
Signal Concertina(float frequency, float seconds) {
    // At 440 Hz the two reeds sound at 439.56 and 441.76 Hz and so beat 2.2 times a second.
    const auto reed = [=](float tuning) {
        return Sustain(frequency * tuning, seconds, {1, 0.55f, 0.62f, 0.3f, 0.32f, 0.15f, 0.14f, 0.07f, 0.05f}, 0.001f);
    };
    const auto bellows = [](float time) { return Glide(1.0f, 0.7f, 0.25f).At(time); };
    return reed(0.999f).Add(reed(1.004f), 0.45f).Shape(bellows).Fade(0.028f, Release * 1.6f);
}

Signal Whistle(float frequency, float seconds) {
    // Seeded by the pitch in whole hertz, so a note played again has the same breath.
    RandomStream breath(static_cast<uint64_t>(frequency));
    Signal note = Sustain(frequency, seconds, {1, 0.16f, 0.1f, 0.02f}, 0.006f);
    return note.Add(Noise(breath, seconds).BandPass(frequency * 2, 5.0f).Strike(0.01f), 0.5f).Fade(0.035f, Release * 2);
}

Signal Lute(float frequency, float seconds) {
    // Struck for 1.5 s whatever the note's length, so that short notes die away no faster than
    // long ones.
    Signal string = Ring(frequency, 1.5f,
                         {{2, 0.7f, 0.7f},
                          {3, 0.5f, 0.5f},
                          {4, 0.3f, 0.4f},
                          {5.01f, 0.14f, 0.3f},
                          {7.02f, 0.14f, 0.2f},
                          {9.04f, 0.08f, 0.12f}});
    // Cuts the ring to length, or pads it with silence when the note is longer than 1.35 s.
    string.samples.resize(Signal::ToSamples(seconds + 3 * Release));
    return string.Fade(0.002f, 3 * Release);
}

Signal Bass(float frequency, float seconds) {
    return Lute(frequency, seconds).LowPass({1400, 520, 0.1f});
}

Signal Drum(RandomStream& random) {
    return Foley::Thump(73, 0.3f).Add(Noise(random, 0.09f).BandPass(420, 1.0f).Strike(0.002f), 1.5f);
}

Signal Tambourine(RandomStream& random) {
    Signal jingles = Scatter(random, 5, 0.03f, [&] { return Ring(random.Range(5200.0f, 8800.0f), 0.14f, {}); });
    return jingles.Add(Noise(random, 0.11f).BandPass(7000, 1.5f).Strike(0.004f), 2.5f);
}

} // namespace Corvane::Art::Instruments
