#pragma once

#include "Engine/Core/Math.h"

namespace Corvane::Markers {

/// When the pointer to a structure shows.
struct WorldMarkerRule {
    float visibilityRadius = Engine::Math::Infinity;
    /// For a forge's market: while the player carries ore it shows from any distance, outlined, and grows from the one
    /// scale to the other as the hold fills.
    bool isEmphasizedByOre = false;
    float minEmphasizedScale = 1.0f;
    float maxEmphasizedScale = 2.0f;
};

} // namespace Corvane::Markers
