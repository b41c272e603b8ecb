/*
 * Writes each take of each recipe as a WAV file into the folder given. A recipe has its own random
 * stream, from which its takes are made in turn, so raising the number of takes leaves the earlier
 * ones as they were.
 */
#include "Tools/Art/Sound/Recipes.h"
#include "Tools/Art/Sound/WaveWriter.h"

namespace Corvane::Art {
namespace {

/// From the name, so that adding a sound changes no other.
uint64_t SeedOf(std::string_view name) {
    uint64_t seed = 0;
    for (const char letter : name) {
        // Wraps at 64 bits; "ab" gives 97 * 131 + 98 = 12805.
        seed = seed * 131 + static_cast<uint64_t>(letter);
    }
    return seed;
}

void WriteTakes(const Recipe& recipe, const std::filesystem::path& folder) {
    constexpr float lowestAudible = 35.0f;
    RandomStream random(SeedOf(recipe.name));
    for (int take = 1; take <= recipe.takes; ++take) {
        Signal signal = recipe.make(random);
        if (recipe.playing == Playing::Once) {
            signal.HighPass(lowestAudible).TrimTail().Fade(0.0005f, 0.03f);
        } else {
            // A loop is neither trimmed nor faded, as either would break the join of its end to
            // its start.
            signal.RemoveOffset();
        }
        // Loudness is set last, because the steps above change it.
        WriteWave(folder / fmt::format("{}_{}.wav", recipe.name, take), signal.SetLoudness(recipe.loudness));
    }
}

} // namespace
} // namespace Corvane::Art

int main(int argc, char** argv) {
    if (argc != 2 || argv[1][0] == '-') {
        fmt::print(stderr, "Usage: corvane-sounds FOLDER\nSynthesises the game's sounds into that folder.\n");
        return 2;
    }
    try {
        std::filesystem::create_directories(argv[1]);
        for (const auto& recipe : Corvane::Art::Recipes()) {
            Corvane::Art::WriteTakes(recipe, argv[1]);
        }
    } catch (const std::exception& error) {
        fmt::print(stderr, "corvane-sounds: {}\n", error.what());
        return 1;
    }
}
