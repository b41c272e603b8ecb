/*
 * Command-line tool that builds the game's models one family at a time and writes each to a
 * compressed glTF file in the folder it is given.
 */
#include "Tools/Art/Kit/GltfWriter.h"
#include "Tools/Art/Kit/Node.h"
#include "Tools/Art/Land/Islands.h"
#include "Tools/Art/Ships/Cannons.h"
#include "Tools/Art/Ships/Props.h"
#include "Tools/Art/Ships/Ships.h"
#include "Tools/Art/Structures/Structures.h"

#include <fmt/format.h>

#include <filesystem>

namespace {

/// Builds a set of related models. Each is written to a file named after its root node.
using ModelFamily = std::vector<Art::Node> (*)();

const std::vector<ModelFamily> Families = {Art::BuildShips, Art::BuildCannons, Art::BuildProps, Art::BuildIslands,
                                           Art::BuildStructures};

void WriteModels(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    for (const ModelFamily build : Families) {
        // Names must differ across all families, since two models of the same name would go to the
        // same path.
        for (const Art::Node& model : build()) {
            Art::WriteGltf(model, folder / (model.name + ".glb.gz"));
        }
    }
}

} // namespace

int main(int argumentCount, char** arguments) {
    // The count is tested first, so arguments[1] is read only when it exists. A leading dash, as
    // in --help, brings up the usage text.
    if (argumentCount != 2 || arguments[1][0] == '-') {
        fmt::print(stderr, "Usage: corvane-art FOLDER\nWrites the game's models there as gzipped binary glTF.\n");
        return 2;
    }
    try {
        WriteModels(arguments[1]);
    } catch (const std::exception& error) {
        fmt::print(stderr, "corvane-art: {}\n", error.what());
        return 1;
    }
    return 0;
}
