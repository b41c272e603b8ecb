#pragma once

namespace Corvane::Markers {

enum class MarkerType {
    Faction,     ///< A flag at the screen's edge.
    Directional, ///< An arrow around the player.
    Regular,     ///< An icon at the screen's edge.
    World,       ///< A pointer around the player towards a structure.
    None,
};

} // namespace Corvane::Markers
