/*
 * Mixes two sets of parameters field by field with the same t.
 */
#include "Scripts/Game/GlobalEnvironmentParameters.h"

namespace Corvane::Game {

using namespace Engine;

GlobalEnvironmentParameters GlobalEnvironmentParameters::Lerp(const GlobalEnvironmentParameters& a,
                                                              const GlobalEnvironmentParameters& b, float t) {
    // Matched to the fields by position, so keep the struct's order. Angles mix as plain numbers:
    // halfway from 350 to 10 is 180.
    return {Vector3::Lerp(a.sunOrient, b.sunOrient, t),
            Color::Lerp(a.sunColor, b.sunColor, t),
            Color::Lerp(a.fogColor, b.fogColor, t),
            Math::Lerp(a.shadowHardness, b.shadowHardness, t),
            Math::Lerp(a.fogMinDistance, b.fogMinDistance, t),
            Math::Lerp(a.fogScale, b.fogScale, t)};
}

} // namespace Corvane::Game
