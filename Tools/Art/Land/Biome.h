#pragma once

#include "Engine/Core/Color.h"
#include "Engine/Core/JsonReader.h"

#include <optional>
#include <vector>

namespace Art {

enum class Plant { Palm, Pine, Broadleaf, DeadTree, Bush, Fern, Flowers, Boulder, Ember };

/// The colours of one sea's land, what grows on it, and what is built there.
struct Biome {
    std::string name;
    Engine::Color wetSand;
    Engine::Color sand;
    Engine::Color grass;
    Engine::Color lushGrass;
    Engine::Color rock;
    Engine::Color darkRock;
    Engine::Color leaves;
    Engine::Color bark;
    Engine::Color blossom;
    Engine::Color masonry;
    Engine::Color roof;
    Engine::Color limewash;            ///< Tints the walls of houses.
    std::optional<Engine::Color> lava; ///< Pools on the summits.
    float beachWidth = 7.0f;

    /// Each is drawn from evenly, so a plant that is listed twice is twice as common.
    std::vector<Plant> shoreTrees;
    std::vector<Plant> hillTrees;
    std::vector<Plant> undergrowth;

    static Biome Read(std::string name, const Engine::JsonReader& data);
};

} // namespace Art
