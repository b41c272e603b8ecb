#pragma once

#include "Engine/Core/RandomStream.h"
#include "Tools/Art/Sound/Signal.h"

#include <initializer_list>

/// The raw materials from which every sound is made.
namespace Corvane::Art {

using Engine::RandomStream;

/// One of the tones in which a struck body rings, measured against its lowest.
struct Overtone {
    float ratio;
    float gain;
    float life;
};

Signal Noise(RandomStream& random, float seconds);

/// A sine wave.
Signal Tone(Glide frequency, float seconds);

/// A body struck once.
Signal Ring(float frequency, float seconds, std::initializer_list<Overtone> overtones);

/// Many small sounds at random strengths over a span of time, thickest and loudest at its start.
template <class Maker>
Signal Scatter(RandomStream& random, int count, float seconds, Maker makeOne) {
    Signal all;
    for (int i = 0; i < count; ++i) {
        const float lateness = random.Value();
        const float gain = random.Range(0.4f, 1.0f) * (1.0f - 0.8f * lateness);
        all.Add(makeOne(), gain, lateness * lateness * seconds);
    }
    return all;
}

} // namespace Corvane::Art
