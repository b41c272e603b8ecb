/*
 * Ties the name of a sound to the function that makes it, its number of takes, its loudness and
 * whether it loops. One function hands out the table as a span and the other searches it by name.
 * Both results point into static storage, so they stay valid for the whole run.
 */
#include "Tools/Art/Sound/Recipes.h"

#include "Tools/Art/Sound/Ambience.h"
#include "Tools/Art/Sound/Effects.h"
#include "Tools/Art/Sound/Shanty.h"

namespace Corvane::Art {

namespace {

// Rows that leave out the last field take the default in Recipe and play once.
constexpr Recipe All[] = {
    {"Music", Shanty, 1, -23, Playing::Looped},
    {"PortWater", Ambience::PortWater, 1, -27, Playing::Looped},
    {"GameWater", Ambience::GameWater, 1, -26, Playing::Looped},
    {"Skirmish", Ambience::Skirmish, 1, -20, Playing::Looped},
    {"CannonShot", Effects::CannonShot, 4, -12},
    {"LongShot", Effects::LongShot, 2, -12},
    {"FireShot", Effects::FireShot, 2, -12},
    {"MortarShot", Effects::MortarShot, 2, -12},
    {"GrapeshotShot", Effects::GrapeshotShot, 2, -14},
    {"MultiShot", Effects::MultiShot, 3, -16},
    {"Hit", Effects::Hit, 4, -17},
    {"Impact", Effects::Impact, 3, -14},
    {"Ram", Effects::Ram, 2, -12},
    {"Destroy", Effects::Destroy, 2, -12},
    {"WaterSplash", Effects::WaterSplash, 4, -21},
    {"BigWaterSplash", Effects::BigWaterSplash, 2, -17},
    {"Pickup", Effects::Pickup, 3, -17},
    {"Coin", Effects::Coin, 4, -22},
    {"Gem", Effects::Gem, 2, -22},
    {"CashRegister", Effects::CashRegister, 1, -17},
    {"ButtonDefault", Effects::ButtonDefault, 1, -20},
};

} // namespace

std::span<const Recipe> Recipes() {
    return All;
}

const Recipe* FindRecipe(std::string_view name) {
    // Compares whole names, case included, in table order.
    const auto found = std::ranges::find(All, name, &Recipe::name);
    return found != std::end(All) ? &*found : nullptr;
}

} // namespace Corvane::Art
