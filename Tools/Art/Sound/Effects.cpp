/*
 * Assembles each one-shot sound by laying Foley's pieces over one another, where Add takes a gain
 * and then a delay in seconds. Two sized recipes, Gun and Splash, carry the shots, the wreck and
 * the water sounds. The chain's order shapes the result: Saturate works on what has been added so
 * far and fuses it, while later layers stay undistorted, and Reverberate covers only what precedes
 * it. Takes differ because pitches, sizes and times are drawn from the caller's random stream.
 */
#include "Tools/Art/Sound/Effects.h"

#include "Tools/Art/Sound/Foley.h"

namespace Corvane::Art::Effects {

using namespace Foley;

namespace {

/// A gun of a given bore, 1 being the common cannon: the larger, the deeper and longer it speaks.
Signal Gun(RandomStream& random, float bore, float brightness) {
    // Varied once, before any use, so that pitch and length shift together. A bore of 1.7 thumps
    // at about 36 Hz for 0.71 seconds, where a bore of 1 has 62 Hz and 0.42.
    bore *= random.Range(0.9f, 1.1f);
    Signal shot = Thump(62 / bore, 0.42f * bore);
    // Thump and blast are driven together into one report. The echo over the water is added
    // afterwards and so escapes the distortion.
    shot.Add(Blast(random, brightness, 0.75f * bore), 1.1f).Saturate(2.6f);

    const Signal rollOverWater = Noise(random, 1.25f * bore).LowPass({750, 190, 0.4f}).Strike(0.09f);
    return shot.Add(rollOverWater, 1.1f, 0.06f).Reverberate(0.9f * bore, 0.4f);
}

/// Something enters the water; size 1 is a cannon ball.
Signal Splash(RandomStream& random, float size) {
    // Larger splashes last longer, sound deeper and throw more bubbles. At size 2.3 the single
    // bubble below drops from 210 Hz to about 91.
    size *= random.Range(0.9f, 1.1f);
    Signal splash = Noise(random, 0.22f * size).BandPass({2400, 700, 0.06f * size}, 0.8f).Strike(0.006f);
    splash.Add(Bubble(random, 210 / size), 0.45f, 0.015f);

    const Signal spray = Noise(random, 0.7f * size).BandPass({4200, 2000, 0.3f * size}, 0.7f).Strike(0.09f * size);
    splash.Add(spray, 0.42f, 0.04f);
    // The count is cut to a whole number: 23.4 gives 23.
    return splash.Add(Bubbles(random, static_cast<int>(26 * size), 0.5f * size, 500, 2300), 0.1f, 0.1f * size);
}

Signal FallingPlanks(RandomStream& random, int count, float seconds) {
    // The pitch is drawn inside the lambda, so each plank can knock at its own.
    return Scatter(random, count, seconds, [&] { return Knock(random, random.Range(150.0f, 480.0f)); });
}

} // namespace

Signal CannonShot(RandomStream& random) {
    return Gun(random, 1.0f, 4800);
}

Signal LongShot(RandomStream& random) {
    Signal shot = Gun(random, 0.85f, 9500);
    // So narrow a band turns the noise into a falling whistle, the ball flying off. The filter
    // leaves little of the noise, hence the high gain.
    return shot.Add(Noise(random, 0.7f).BandPass({3300, 1100, 0.4f}, 14.0f).Strike(0.1f), 1.6f, 0.05f);
}

Signal FireShot(RandomStream& random) {
    Signal shot = Gun(random, 0.9f, 3000);
    // A dull gun, then a rush of flame whose band rises, then splinters thinly spread to serve as
    // crackling.
    shot.Add(Whoosh(random, {350, 1500, 0.25f}, 0.75f), 1.3f);
    return shot.Add(Splinters(random, 30, 0.9f), 0.45f, 0.15f);
}

Signal MortarShot(RandomStream& random) {
    // Overtones at three and five times the pitch, odd ones only, are those of a pipe closed at
    // one end.
    const Signal hollowTube = Ring(random.Range(150.0f, 175.0f), 0.45f, {{3.0f, 0.5f, 0.6f}, {5.0f, 0.2f, 0.4f}});
    Signal shot = Gun(random, 1.3f, 2300);
    // The shell's whistle climbs from 900 to 1900 Hz, faint enough to stay behind the report.
    return shot.Add(hollowTube, 0.8f).Add(Tone({900, 1900, 0.5f}, 0.9f).Fade(0.25f, 0.6f), 0.03f, 0.15f);
}

Signal GrapeshotShot(RandomStream& random) {
    Signal shot = Gun(random, 0.7f, 8000);
    // Twelve tiny whooshes within a quarter of a second blur into one spray.
    const Signal pellets = Scatter(random, 12, 0.25f, [&] { return Whoosh(random, {5200, 1900, 0.05f}, 0.09f); });
    return shot.Add(Splinters(random, 22, 0.18f), 0.9f).Add(pellets, 0.5f, 0.04f);
}

Signal MultiShot(RandomStream& random) {
    // The small bore gives a thump of only about 0.23 seconds, and shortens the reverberation with
    // it.
    return Gun(random, 0.55f, 6500);
}

Signal Hit(RandomStream& random) {
    Signal hit = Knock(random, random.Range(170.0f, 250.0f));
    // Knock, thump and splinters are saturated as one blow. The falling planks come later and stay
    // separate.
    hit.Add(Thump(85, 0.2f), 0.7f).Add(Splinters(random, 22, 0.22f), 2.0f).Saturate(2.2f);
    return hit.Add(FallingPlanks(random, 3, 0.25f), 0.1f, 0.12f).Reverberate(0.4f, 0.25f);
}

Signal Impact(RandomStream& random) {
    Signal impact = Thump(random.Range(70.0f, 88.0f), 0.3f);
    impact.Add(Blast(random, 3600, 0.5f), 1.4f).Saturate(2.0f);
    return impact.Add(Splinters(random, 24, 0.5f), 0.4f, 0.05f).Reverberate(0.6f, 0.3f);
}

Signal Ram(RandomStream& random) {
    Signal ram = Thump(52, 0.6f);
    ram.Add(FallingPlanks(random, 9, 0.35f), 0.5f).Add(Splinters(random, 70, 0.65f), 1.3f).Saturate(2.6f);
    // The slip rate falls from 75 to 26 a second, so the hulls seem to grind to a halt.
    return ram.Add(Creak(random, {75, 26, 0.35f}, 0.8f), 0.2f, 0.18f).Reverberate(0.6f, 0.3f);
}

Signal Destroy(RandomStream& random) {
    // A short story in order: the explosion, a smaller one 0.14 to 0.24 seconds later, falling
    // planks, a groaning hull at 0.6 and the plunge at 0.85. The last Saturate binds them and
    // tames the peaks where they overlap.
    Signal wreck = Gun(random, 1.7f, 4200);
    wreck.Add(Gun(random, 1.1f, 3000), 0.55f, random.Range(0.14f, 0.24f));
    wreck.Add(Splinters(random, 80, 1.1f), 0.7f, 0.03f).Add(FallingPlanks(random, 12, 1.1f), 0.16f, 0.3f);
    wreck.Add(Creak(random, {60, 18, 0.5f}, 1.0f), 0.12f, 0.6f).Add(Splash(random, 2.0f), 0.4f, 0.85f);
    return wreck.Saturate(1.4f);
}

Signal WaterSplash(RandomStream& random) {
    return Splash(random, 1.0f);
}

Signal BigWaterSplash(RandomStream& random) {
    Signal splash = Splash(random, 2.3f);
    // These bubbles lie at 160 to 480 Hz, below the 500 to 2300 that Splash already has, and add
    // depth.
    return splash.Add(Thump(58, 0.45f), 0.45f).Add(Bubbles(random, 14, 1.0f, 160, 480), 0.14f, 0.3f);
}

// Most buttons use this one too, so it is short and round.
Signal Pickup(RandomStream& random) {
    // One factor scales all three layers, so takes differ in pitch while the intervals between
    // them hold.
    const float pitch = random.Range(0.95f, 1.05f);
    Signal pop = Tone({330 * pitch, 820 * pitch, 0.035f}, 0.14f).Strike(0.004f);
    return pop.Add(Knock(random, 520 * pitch), 0.18f).Add(Chime(1175 * pitch, 0.22f), 0.22f, 0.05f);
}

Signal Coin(RandomStream& random) {
    const float pitch = random.Range(2250.0f, 2750.0f);
    // The second clink is about a fourth higher and follows so closely that the two read as one
    // coin bouncing.
    return Clink(pitch).Add(Clink(pitch * 1.335f), 0.8f, random.Range(0.04f, 0.06f));
}

Signal Gem(RandomStream& random) {
    const float pitch = 1397 * random.Range(0.98f, 1.02f);
    Signal sparkle;
    float time = 0.0f;
    // Root, major third, fifth and octave. They start 45 milliseconds apart but ring for 450, so
    // the run melts into a chord.
    for (const float interval : {1.0f, 1.26f, 1.5f, 2.0f}) {
        sparkle.Add(Chime(pitch * interval, 0.45f), 1.0f, time);
        time += 0.045f;
    }
    return sparkle.Reverberate(0.6f, 0.4f);
}

Signal CashRegister(RandomStream& random) {
    Signal till = Knock(random, 420);
    till.Add(Splinters(random, 9, 0.08f), 1.2f).Add(Knock(random, 260), 0.9f, 0.09f);
    // Two bells a major third apart strike together, after the knocks of the mechanism and before
    // the coins.
    till.Add(Chime(2093, 1.2f), 1.1f, 0.15f).Add(Chime(2637, 1.1f), 0.7f, 0.15f);
    const Signal coins = Scatter(random, 16, 0.55f, [&] { return Clink(random.Range(2200.0f, 4200.0f)); });
    return till.Add(coins, 0.3f, 0.24f).Reverberate(0.5f, 0.25f);
}

Signal ButtonDefault(RandomStream& random) {
    // Press and release, 45 milliseconds apart. The filter comes last and softens both.
    return Knock(random, 620).Add(Knock(random, 830), 0.35f, 0.045f).LowPass(4500);
}

} // namespace Corvane::Art::Effects
