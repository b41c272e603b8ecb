/*
 * Builds each loop from layers of short events, which Recurring spreads over the loop's length,
 * and mixes every layer at its own gain. Events may run past the end, so WrapAt has to be the last
 * step: it folds their tails, and those of any reverberation, back onto the start. All variation
 * comes from the caller's random stream.
 */
#include "Tools/Art/Sound/Ambience.h"

#include "Tools/Art/Sound/Foley.h"

namespace Corvane::Art::Ambience {

using namespace Foley;

namespace {

/// Events spread over a loop: evenly enough to leave no hole, unevenly enough to have no beat.
template <class Maker>
Signal Recurring(RandomStream& random, int count, float seconds, Maker makeOne) {
    Signal all;
    for (int i = 0; i < count; ++i) {
        // Each event starts within the first 70% of its own slot. Five in 10 seconds have slots of
        // 2, so the second starts between 2.0 and 3.4, and neighbours start 0.6 to 3.4 seconds
        // apart.
        const float time = (static_cast<float>(i) + random.Range(0.0f, 0.7f)) * seconds / static_cast<float>(count);
        const float gain = random.Range(0.55f, 1.0f);
        all.Add(makeOne(), gain, time);
    }
    return all;
}

Signal Swell(RandomStream& random, float cutoff) {
    // Rises for two seconds and falls for two. Both water loops start swells less than 2.4 seconds
    // apart, so one is always under way.
    return Noise(random, 4.0f).LowPass(cutoff).HighPass(70).Fade(2.0f, 2.0f);
}

Signal Lap(RandomStream& random) {
    const float seconds = random.Range(1.0f, 1.7f);
    Signal lap = Noise(random, seconds).BandPass({380, random.Range(900.0f, 1500.0f), 0.5f}, 1.2f).Strike(0.35f);
    return lap.Add(Bubbles(random, 9, 0.8f, 280, 1100), 0.09f, 0.25f);
}

Signal Breaker(RandomStream& random) {
    const float seconds = random.Range(3.0f, 4.0f);
    // The two fades add up to the whole length, so the wave starts to recede as soon as it peaks.
    Signal wave = Noise(random, seconds).BandPass({450, 2300, 1.1f}, 0.6f).LowPass(5000).Fade(0.8f, seconds - 0.8f);
    return wave.Add(Bubbles(random, 40, 2.0f, 700, 2600), 0.04f, 0.7f);
}

Signal Exchange(RandomStream& random) {
    Signal blow = Whoosh(random, {600, 2200, 0.08f}, 0.14f);
    // The blades meet at 0.1 seconds, just before the swing of 0.14 has died away.
    return blow.Add(Clash(random), 0.3f, 0.1f);
}

} // namespace

Signal PortWater(RandomStream& random) {
    constexpr float seconds = 11.0f;
    Signal water = Recurring(random, 9, seconds, [&] { return Lap(random); });
    water.Add(Recurring(random, 8, seconds, [&] { return Swell(random, 480); }), 0.4f);
    // A single faint creak, which therefore returns once per loop.
    water.Add(Creak(random, {22, 48, 0.5f}, 0.9f), 0.03f, 6.2f);
    return water.WrapAt(seconds);
}

Signal GameWater(RandomStream& random) {
    constexpr float seconds = 10.0f;
    Signal water = Recurring(random, 5, seconds, [&] { return Breaker(random); });
    water.Add(Recurring(random, 9, seconds, [&] { return Swell(random, 650); }), 1.0f);
    // Gusts start 1 to 5.7 seconds apart and last 4.5, so they sometimes overlap and sometimes
    // leave a lull.
    water.Add(Recurring(random, 3, seconds, [&] { return Whoosh(random, {420, 800, 2.0f}, 4.5f); }), 0.5f);
    return water.WrapAt(seconds);
}

Signal Skirmish(RandomStream& random) {
    constexpr float seconds = 5.0f;
    const auto footfall = [&] { return Knock(random, random.Range(95.0f, 170.0f)); };
    Signal fight = Recurring(random, 13, seconds, [&] { return Exchange(random); });
    // A second set of clashes, dulled and quiet, sounds like fighting farther off.
    fight.Add(Recurring(random, 19, seconds, [&] { return Clash(random); }).LowPass(3200), 0.1f);
    fight.Add(Recurring(random, 24, seconds, footfall), 0.2f);
    fight.Add(Recurring(random, 2, seconds, [&] { return Blast(random, 7000, 0.3f); }), 0.7f);
    // Saturation comes first, so that it presses the dry mix together without distorting the
    // echoes.
    return fight.Saturate(1.5f).Reverberate(0.6f, 0.4f).WrapAt(seconds);
}

} // namespace Corvane::Art::Ambience
