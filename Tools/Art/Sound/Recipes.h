#pragma once

#include "Tools/Art/Sound/Generators.h"

#include <span>
#include <string_view>

namespace Corvane::Art {

enum class Playing { Once, Looped };

/// One of the game's sounds. Its takes are written as Name_1.wav, Name_2.wav and so on.
struct Recipe {
    std::string_view name;
    Signal (*make)(RandomStream&);
    int takes;
    float loudness; ///< Decibels. The mix is balanced here, so the game can play every clip at volume 1.
    Playing playing = Playing::Once;
};

std::span<const Recipe> Recipes();

/// Null for a name that no recipe has.
const Recipe* FindRecipe(std::string_view name);

} // namespace Corvane::Art
