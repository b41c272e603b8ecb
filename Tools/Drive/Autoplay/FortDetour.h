#pragma once

#include "Engine/Core/Vector3.h"

#include <utility>
#include <vector>

namespace Drive::Autoplay {

/// Turned about the vertical by this many degrees, clockwise seen from above.
Engine::Vector3 Turned(Engine::Vector3 direction, float degrees);

/// The way past the standing forts, as a player picks it on the map: a fort's guns fire on whatever sails through
/// their reach, whether it came for the fort or not. Remembers its last choice for a few looks, since the choice
/// weighs many ways.
class FortDetour {
public:
    /// Where to sail for on the way to a place: past the first fort whose reach the way there runs through, by the
    /// point round it that makes the shortest way on that keeps clear of it; the place itself when none is in the way.
    /// Other waters to keep out of, middle and radius in metres, are gone round as a fort's reach is.
    Engine::Vector3 WayTo(Engine::Vector3 goal, const std::vector<std::pair<Engine::Vector3, float>>& shunned = {});

private:
    Engine::Vector3 _detour;
    Engine::Vector3 _detourGoal;
    int _detourLooks = 0; ///< Left before the ways are planned again.
};

} // namespace Drive::Autoplay
