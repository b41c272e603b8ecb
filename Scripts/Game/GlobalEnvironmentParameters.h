#pragma once

#include "Engine/Core/Color.h"
#include "Engine/Core/Vector3.h"

namespace Corvane::Game {

/// The light and haze of a place, or of a kind of weather.
struct GlobalEnvironmentParameters {
    Engine::Vector3 sunOrient{40.0f, -30.0f, 0.0f}; ///< Euler angles.
    Engine::Color sunColor{0.96f, 0.95f, 0.83f, 1.0f};
    Engine::Color fogColor{0.8443396f, 0.9211177f, 1.0f, 1.0f};
    float shadowHardness = 0.75f;
    float fogMinDistance = 150.0f;
    float fogScale = 0.0008f; ///< How much thicker the fog is for each unit beyond that.

    /// t is clamped.
    static GlobalEnvironmentParameters Lerp(const GlobalEnvironmentParameters& a, const GlobalEnvironmentParameters& b,
                                            float t);
};

} // namespace Corvane::Game
