#include "Tools/Art/Sound/Ambience.h"
#include "Tools/Art/Sound/Effects.h"
#include "Tools/Art/Sound/Shanty.h"
#include "Tools/Art/Sound/WaveWriter.h"

namespace Corvane::Art {
namespace {

enum class Playing { Once, Looped };

/// One of the game's sounds. Its takes are written as Name_1.wav, Name_2.wav and so on.
struct Recipe {
    std::string_view name;
    Signal (*make)(RandomStream&);
    int takes;
    float loudness; ///< Decibels. The mix is balanced here, so the game can play every clip at volume 1.
    Playing playing = Playing::Once;
};

constexpr Recipe Recipes[] = {
    {"Music", Shanty, 1, -21, Playing::Looped},
    {"PortWater", Ambience::PortWater, 1, -27, Playing::Looped},
    {"GameWater", Ambience::GameWater, 1, -26, Playing::Looped},
    {"Skirmish", Ambience::Skirmish, 1, -18, Playing::Looped},
    {"CannonShot", Effects::CannonShot, 4, -12},
    {"LongShot", Effects::LongShot, 2, -12},
    {"FireShot", Effects::FireShot, 2, -12},
    {"MortarShot", Effects::MortarShot, 2, -12},
    {"GrapeshotShot", Effects::GrapeshotShot, 2, -14},
    {"MultiShot", Effects::MultiShot, 3, -16},
    {"Hit", Effects::Hit, 4, -14},
    {"Impact", Effects::Impact, 3, -14},
    {"Ram", Effects::Ram, 2, -12},
    {"Destroy", Effects::Destroy, 2, -10},
    {"WaterSplash", Effects::WaterSplash, 4, -23},
    {"BigWaterSplash", Effects::BigWaterSplash, 2, -17},
    {"Pickup", Effects::Pickup, 3, -19},
    {"Coin", Effects::Coin, 4, -24},
    {"Gem", Effects::Gem, 2, -22},
    {"CashRegister", Effects::CashRegister, 1, -17},
    {"ButtonDefault", Effects::ButtonDefault, 1, -22},
};

/// From the name, so that adding a sound changes no other.
uint64_t SeedOf(std::string_view name) {
    uint64_t seed = 0;
    for (const char letter : name) {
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
            signal.RemoveOffset();
        }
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
        for (const auto& recipe : Corvane::Art::Recipes) {
            Corvane::Art::WriteTakes(recipe, argv[1]);
        }
    } catch (const std::exception& error) {
        fmt::print(stderr, "corvane-sounds: {}\n", error.what());
        return 1;
    }
}
