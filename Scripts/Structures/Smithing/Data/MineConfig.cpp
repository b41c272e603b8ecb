/*
 * Works out a mine's price, rate and capacity for a level, or nothing outside 0 to maxLevel.
 */
#include "Scripts/Structures/Smithing/Data/MineConfig.h"

namespace Corvane::Structures::Smithing::Data {

using namespace Engine;

std::optional<MineConfig::LevelStats> MineConfig::GetLevel(int level) const {
    if (level < 0 || level > maxLevel) {
        return std::nullopt;
    }
    // With the default fields, level 3 digs 1.6 ore a minute and holds 160.
    return LevelStats{level, PriceOfLevel(prices, level),
                      baseAmountPerMinute + amountPerMinuteIncreasePerLevel * static_cast<float>(level),
                      baseMaxCapacity + level * maxCapacityIncreasePerLevel};
}

} // namespace Corvane::Structures::Smithing::Data
