#pragma once

#include "Engine/Core/JsonReader.h"
#include "Tools/Art/Land/Biome.h"

#include <string>
#include <vector>

namespace Art {

/// All that an island or a group of sea rocks is made from.
struct IslandPlan {
    /// One of the discs that melt together into the outline.
    struct Lobe {
        Engine::Vector2 center;
        float radius = 0.0f;
    };

    /// A stretch of straight coast with level ground behind it, kept clear for a structure.
    struct Site {
        float bearing = 180.0f; ///< Degrees from the island's origin; the site faces the same way.
        float radius = 16.0f;   ///< The clearing reaches this far inland and to either side.
    };

    std::string name;
    int seed = 0;
    float size = 0.0f;   ///< The radius of a round island.
    float height = 0.0f; ///< Of the highest ground.
    std::vector<Lobe> lobes;
    std::vector<Site> sites;
    Biome biome;

    /// Reads one entry of the catalogue, whose "shapes" and "biomes" it refers to by name.
    static IslandPlan Read(const Engine::JsonReader& entry, const Engine::JsonReader& catalogue);
};

} // namespace Art
