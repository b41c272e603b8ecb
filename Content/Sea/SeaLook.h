#pragma once

#include "Engine/Render/Material.h"
#include "Engine/Render/Sun.h"

#include <string>

namespace Content {

/// The water, sky, light and haze of one sea, from Data/SeaLooks.json. It is named after the biome of its land.
struct SeaLook {
    std::string name;
    Engine::MaterialPtr water;
    Engine::MaterialPtr sky;   ///< For the dome that Sky.glsl bends, over the horizon of a camera that tilts up.
    Engine::Vector3 sunOrient; ///< Euler angles.
    Engine::Sun::Light light;
    float shadowHardness = 0.0f;
    Engine::Color fogColor;
    float fogMinDistance = 0.0f;
    float fogScale = 0.0f;
};

} // namespace Content
