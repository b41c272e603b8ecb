#pragma once

#include "Tools/Art/Sound/Generators.h"

/// The background loops. Each is built from overlapping events wrapped round its length, so it has no seam.
namespace Corvane::Art::Ambience {

/// Water lapping at a hull that lies still.
Signal PortWater(RandomStream& random);

/// Bow wave and wind under full sail.
Signal GameWater(RandomStream& random);

/// Two crews fighting on deck.
Signal Skirmish(RandomStream& random);

} // namespace Corvane::Art::Ambience
