#pragma once

#include "Tools/Art/Sound/Generators.h"

namespace Corvane::Art {

/// "The Raven's Wake", the game's tune: a shanty in D minor and six-eight time. Its last notes ring on into its first
/// bar, so it loops without a seam.
Signal Shanty(RandomStream& random);

} // namespace Corvane::Art
