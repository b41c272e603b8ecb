/*
 * Makes the elementary sounds that larger ones are mixed from, out of three sources: gliding
 * tones, filtered noise and rings of several partials. Strike gives a source a sudden start and a
 * decay, while Fade lets it swell and die. Splinters and Bubbles scatter many copies of a smaller
 * sound over a time, and Creak spaces its own by a changing rate. Levels are only relative, since
 * callers set the gain when they add the result.
 */
#include "Tools/Art/Sound/Foley.h"

namespace Corvane::Art::Foley {

namespace {

Signal Snap(RandomStream& random, float centre, float seconds) {
    // The attack of half a millisecond is what makes a burst of noise a crack.
    return Noise(random, seconds).BandPass(centre, 2.0f).Strike(0.0005f);
}

} // namespace

Signal Thump(float frequency, float seconds) {
    // The pitch plunges from 3.2 times the target, for 62 Hz from about 198, which gives the low
    // note its punch.
    return Tone({frequency * 3.2f, frequency, 0.03f}, seconds).Strike(0.002f);
}

Signal Blast(RandomStream& random, float brightness, float seconds) {
    // Brightness falls to a ninth, and the time for it scales with the length, so long and short
    // blasts keep one shape: 4800 Hz sinks to about 533.
    Signal blast = Noise(random, seconds).LowPass({brightness, brightness / 9, seconds / 9}).Strike(0.001f);
    return blast.Add(Noise(random, seconds * 0.6f).BandPass({620, 240, 0.1f}, 1.1f).Strike(0.003f), 2.2f);
}

Signal Knock(RandomStream& random, float frequency) {
    // The partials are not whole multiples of the pitch, so the ear hears struck wood and not a
    // note.
    Signal knock = Ring(frequency, 0.16f, {{1.58f, 0.8f, 0.8f}, {2.42f, 0.6f, 0.6f}, {3.9f, 0.35f, 0.4f}});
    // The crack follows the pitch, 3120 Hz for a knock of 520, up to a ceiling of 5000 that is
    // reached at about 833.
    return knock.Add(Snap(random, std::min(frequency * 6, 5000.0f), 0.025f), 2.0f);
}

Signal Splinters(RandomStream& random, int count, float seconds) {
    return Scatter(random, count, seconds, [&] {
        const float centre = random.Range(900.0f, 3800.0f);
        return Snap(random, centre, random.Range(0.01f, 0.05f));
    });
}

Signal Creak(RandomStream& random, Glide slipRate, float seconds) {
    // Made once and repeated, so that one creak keeps one voice while its loudness flickers.
    const Signal slip = Ring(random.Range(310.0f, 420.0f), 0.04f, {{1.9f, 0.8f, 0.8f}, {3.3f, 0.5f, 0.5f}});
    Signal creak;
    // The step is one over the rate: about 45 milliseconds at 22 slips a second. The jitter of 8%
    // keeps it from humming. The rate must stay positive, or time would not move forward to the
    // end.
    for (float time = 0.0f; time < seconds; time += random.Range(0.92f, 1.08f) / slipRate.At(time)) {
        creak.Add(slip, random.Range(0.5f, 1.0f), time);
    }
    return creak.Fade(seconds / 3, seconds / 2);
}

// A bubble rises in pitch as it nears the surface, and a small one is gone sooner.
Signal Bubble(RandomStream& random, float frequency) {
    // A bubble of 350 Hz lasts 0.125 seconds, one of 2300 Hz about 0.04. The frequency must be
    // above zero.
    const float seconds = 0.025f + 35.0f / frequency;
    return Tone({frequency, frequency * random.Range(1.6f, 2.6f), seconds}, seconds).Strike(0.003f);
}

Signal Bubbles(RandomStream& random, int count, float seconds, float lowest, float highest) {
    return Scatter(random, count, seconds, [&] { return Bubble(random, random.Range(lowest, highest)); });
}

Signal Clink(float frequency) {
    // The partial at 1.008 beats against the base, 24 times a second at 3000 Hz, which gives the
    // shimmer of thin metal.
    return Ring(frequency, 0.32f, {{1.008f, 0.5f, 1.0f}, {1.73f, 0.5f, 0.7f}, {2.33f, 0.4f, 0.5f}, {3.9f, 0.2f, 0.3f}});
}

Signal Chime(float frequency, float seconds) {
    // Here the near-double is closer, at 1.003, so the beating is slow: about 3.5 a second at 1175
    // Hz.
    return Ring(frequency, seconds, {{1.003f, 0.4f, 1.0f}, {2.76f, 0.25f, 0.5f}, {5.4f, 0.1f, 0.2f}});
}

Signal Clash(RandomStream& random) {
    const float frequency = random.Range(950.0f, 1650.0f);
    // The close pair at 2.09 and 2.13 grates: at 1000 Hz they lie 40 Hz apart.
    Signal clash = Ring(frequency, random.Range(0.25f, 0.6f),
                        {{1.47f, 1.1f, 0.9f},
                         {2.09f, 1.3f, 1.0f},
                         {2.13f, 0.8f, 0.8f},
                         {2.95f, 1.0f, 0.7f},
                         {3.71f, 0.8f, 0.5f},
                         {4.83f, 0.6f, 0.4f}});
    clash.Add(Snap(random, 4200, 0.03f), 7.0f);
    // The band of noise rises from 3200 to 6500 Hz, the scrape of blades sliding along each other.
    return clash.Add(Noise(random, 0.2f).BandPass({3200, 6500, 0.1f}, 7.0f).Strike(0.02f), 4.0f);
}

Signal Whoosh(RandomStream& random, Glide centre, float seconds) {
    // The fades share out the whole length, so the sound peaks at 30% and has no steady part.
    return Noise(random, seconds).BandPass(centre, 1.8f).Fade(seconds * 0.3f, seconds * 0.7f);
}

} // namespace Corvane::Art::Foley
