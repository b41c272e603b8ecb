/*
 * Fills a Biome from one JSON object, testing only the lava key for presence first, so that land
 * without lava pools gets an empty optional.
 */
#include "Tools/Art/Land/Biome.h"

using namespace Engine;

namespace Art {

namespace {

std::vector<Plant> ReadPlants(const JsonReader& list) {
    auto plants = list.As<std::vector<Plant>>();
    // An empty list has to stop here, because Gardener::Pick indexes into these lists and
    // BuildRocks takes the front of shoreTrees, neither of them looking at the size.
    if (plants.empty()) {
        list.Fail("expected at least one plant");
    }
    return plants;
}

} // namespace

Biome Biome::Read(std::string name, const JsonReader& data) {
    return {.name = std::move(name),
            .wetSand = data.Get<Color>("wetSand"),
            .sand = data.Get<Color>("sand"),
            .grass = data.Get<Color>("grass"),
            .lushGrass = data.Get<Color>("lushGrass"),
            .rock = data.Get<Color>("rock"),
            .darkRock = data.Get<Color>("darkRock"),
            .leaves = data.Get<Color>("leaves"),
            .bark = data.Get<Color>("bark"),
            .blossom = data.Get<Color>("blossom"),
            .masonry = data.Get<Color>("masonry"),
            .roof = data.Get<Color>("roof"),
            .limewash = data.Get<Color>("limewash"),
            .lava = data.Has("lava") ? std::optional(data.Get<Color>("lava")) : std::nullopt,
            .beachWidth = data.Get<float>("beachWidth"),
            .shoreTrees = ReadPlants(data["shoreTrees"]),
            .hillTrees = ReadPlants(data["hillTrees"]),
            .undergrowth = ReadPlants(data["undergrowth"])};
}

} // namespace Art
