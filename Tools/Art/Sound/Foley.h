#pragma once

#include "Tools/Art/Sound/Generators.h"

/// Single small events in wood, water, metal and powder, which the effects and the loops are layered from.
namespace Corvane::Art::Foley {

/// A deep blow whose pitch drops to the given one.
Signal Thump(float frequency, float seconds);

/// Exploding powder: a roar that darkens as it dies.
Signal Blast(RandomStream& random, float brightness, float seconds);

Signal Knock(RandomStream& random, float frequency);
Signal Splinters(RandomStream& random, int count, float seconds);

/// Timber under strain, slipping so many times a second.
Signal Creak(RandomStream& random, Glide slipRate, float seconds);

Signal Bubble(RandomStream& random, float frequency);
Signal Bubbles(RandomStream& random, int count, float seconds, float lowest, float highest);

/// Coin against coin.
Signal Clink(float frequency);
Signal Chime(float frequency, float seconds);

/// Blade against blade.
Signal Clash(RandomStream& random);

/// Something swung or thrown through the air.
Signal Whoosh(RandomStream& random, Glide centre, float seconds);

} // namespace Corvane::Art::Foley
