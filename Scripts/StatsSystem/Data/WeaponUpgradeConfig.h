#pragma once

#include "Engine/Core/OrderedMap.h"
#include "Scripts/Economy/Core/CurrencyType.h"
#include "Scripts/StatsSystem/Data/UpgradeEffect.h"

#include <array>
#include <string_view>
#include <vector>

namespace Engine {
class CsvRow;
}

namespace StatsSystem::Data {

using WeaponStats = Engine::OrderedMap<WeaponStatType, float>;

/// What one level of a weapon gives and costs.
struct WeaponUpgradeLevelData {
    std::vector<WeaponUpgradeEffect> effects;
    Corvane::Economy::CurrencyType currency = Corvane::Economy::CurrencyType::Coins;
    int price = 0;

    /// Null when this level leaves the stat alone.
    const WeaponUpgradeEffect* operator[](WeaponStatType stat) const;
};

/// The levels of one weapon.
struct WeaponUpgradeConfig {
    /// The stats that grow, with their columns in the weapons table.
    static constexpr std::array<std::pair<WeaponStatType, std::string_view>, 3> UpgradeEffectKeys{{
        {WeaponStatType::Damage, "damage"},
        {WeaponStatType::CrewDamage, "crew damage"},
        {WeaponStatType::FireDamage, "fire damage"},
    }};

    std::vector<WeaponUpgradeLevelData> levelsData; ///< The first is level 1.

    int MaxLevel() const { return static_cast<int>(levelsData.size()); }

    /// Null outside 1..MaxLevel.
    const WeaponUpgradeLevelData* operator[](int level) const {
        return level >= 1 && level <= MaxLevel() ? &levelsData[level - 1] : nullptr;
    }

    /// The value from the highest level, up to this one, that changes the stat.
    float GetStatValue(float baseValue, int level, WeaponStatType stat) const;

    void Clear() { levelsData.clear(); }
    void ParseData(const Engine::CsvRow& row, const WeaponStats& baseStats);
};

} // namespace StatsSystem::Data
