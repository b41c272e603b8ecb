#pragma once

#include "Scripts/StatsSystem/Data/IUpgradeConfig.h"
#include "Scripts/StatsSystem/Data/IUpgradeEffect.h"
#include "Scripts/StatsSystem/Stat.h"

#include <string>

namespace StatsSystem::StatCalculator {

/// The value at a level; level 0 is the base value.
float Calculate(float baseValue, int level, const Data::IUpgradeEffect& effect);

inline float Calculate(const Stat& stat, int level, const Data::IUpgradeEffect& effect) {
    return Calculate(stat.BaseValue(), level, effect);
}

/// The price of reaching a level; level 1 costs the base price.
int CalculatePrice(int level, const Data::IUpgradeConfig& config);

/// "115%" or "12.5".
std::string FormatUpgradeValue(float flatBase, float bonusValue, Data::UpgradeMode mode);

/// "+5%" or "+2.5".
std::string FormatUpgradeStep(const Data::IUpgradeEffect& effect);

} // namespace StatsSystem::StatCalculator
