/*
 * Turns one weapon's table row into a list of levels, each with a price and finished stat values,
 * and looks up what a stat is worth at a level.
 */
#include "Scripts/StatsSystem/Data/WeaponUpgradeConfig.h"

#include "Scripts/Utils/SheetParser.h"

namespace StatsSystem::Data {

using namespace Engine;
using SheetParser::TryParseProperty;

const WeaponUpgradeEffect* WeaponUpgradeLevelData::operator[](WeaponStatType stat) const {
    for (const WeaponUpgradeEffect& effect : effects) {
        if (effect.statType == stat) {
            return &effect;
        }
    }
    return nullptr;
}

float WeaponUpgradeConfig::GetStatValue(float baseValue, int level, WeaponStatType stat) const {
    // Walks down from the requested level, capped at MaxLevel, to the nearest one that sets the
    // stat. Level 0 or an empty list falls through to baseValue.
    for (int reached = std::min(level, MaxLevel()); reached >= 1; --reached) {
        if (const WeaponUpgradeEffect* effect = levelsData[reached - 1][stat]) {
            return effect->ValuePerLevel();
        }
    }
    return baseValue;
}

void WeaponUpgradeConfig::ParseData(const CsvRow& row, const WeaponStats& baseStats) {
    Clear();
    const int maxLevel = TryParseProperty<int>(row, "max level").value_or(0);
    const std::optional<int> basePrice = TryParseProperty<int>(row, "base price, coins");
    const int priceIncrease = TryParseProperty<int>(row, "price increase, flat").value_or(0);
    if (!basePrice) {
        return;
    }

    for (int level = 1; level <= maxLevel; ++level) {
        WeaponUpgradeLevelData& data = levelsData.emplace_back();
        // With a base price of 100 and an increase of 50, level 3 costs 200.
        data.price = *basePrice + priceIncrease * (level - 1);
        for (const auto& [stat, column] : UpgradeEffectKeys) {
            const float bonus = TryParseProperty<float>(row, std::string(column) + " bonus").value_or(0.0f);
            if (bonus > 0.0f) {
                // Stored as a total, so GetStatValue need not add up levels: base 10 with bonus 2
                // gives 16 at level 3.
                data.effects.emplace_back(stat, UpgradeMode::Flat,
                                          baseStats.GetOr(stat) + bonus * static_cast<float>(level));
            }
        }
    }
}

} // namespace StatsSystem::Data
