/*
 * Gathers the models of the structures into one list. Camps and trades without a biome come first,
 * once each; then every biome in the catalogue adds its own town, mine, sea gate, port and fort
 * parts.
 */
#include "Tools/Art/Structures/Structures.h"

#include "Tools/Art/Land/Islands.h"
#include "Tools/Art/Structures/Camps.h"
#include "Tools/Art/Structures/Forts.h"
#include "Tools/Art/Structures/Harbour.h"
#include "Tools/Art/Structures/Trades.h"

using Engine::JsonReader;

namespace Art {

namespace {

// The first entry of that name wins. Fail has to throw, since nothing is returned after it.
IslandPlan FindPlan(const JsonReader& catalogue, std::string_view list, const std::string& name) {
    for (const JsonReader& entry : catalogue[list].Items()) {
        if (entry.Get<std::string>("name") == name) {
            return IslandPlan::Read(entry, catalogue);
        }
    }
    catalogue[list].Fail(fmt::format("the port needs one named \"{}\"", name));
}

// For "Tropical" the catalogue must hold "TropicalHome" and "TropicalIslet" among the islands and
// "TropicalStack" among the rocks.
Node BuildPortOf(const Biome& biome, const JsonReader& catalogue) {
    return BuildPort(biome, BuildIsland(FindPlan(catalogue, "islands", biome.name + "Home")),
                     BuildIsland(FindPlan(catalogue, "islands", biome.name + "Islet")),
                     BuildRocks(FindPlan(catalogue, "rocks", biome.name + "Stack")));
}

} // namespace

std::vector<Node> BuildStructures() {
    std::vector<Node> models = BuildCamps();
    models.insert(models.end(), {BuildJetty(), BuildBlackMarket(), BuildForge(), BuildTavern()});
    const JsonReader catalogue = LoadIslandCatalogue();
    for (const std::string& name : catalogue["biomes"].Keys()) {
        const Biome biome = Biome::Read(name, catalogue["biomes"][name]);
        models.insert(models.end(),
                      {BuildTown(biome), BuildMine(biome), BuildSeaGate(biome), BuildPortOf(biome, catalogue)});
        // Four fort parts join the four models above, so a biome adds eight.
        for (Node& part : BuildFortParts(biome)) {
            models.push_back(std::move(part));
        }
    }
    return models;
}

} // namespace Art
