#pragma once

#include "Engine/Core/DataAsset.h"
#include "Scripts/Data/PriceEntry.h"

#include <optional>

namespace Corvane::Structures::Smithing::Data {

/// What a kind of ore mine costs, digs and stores at each level. Buying it gives level 0.
class MineConfig final : public Engine::DataAsset {
public:
    struct LevelStats {
        int level = 0;
        Corvane::Data::Price price;
        float amountPerMinute = 0.0f;
        int capacity = 0;
    };

    int maxLevel = 10;
    std::vector<Corvane::Data::PriceEntry> prices;
    float baseAmountPerMinute = 1.0f;
    float amountPerMinuteIncreasePerLevel = 0.2f;
    int baseMaxCapacity = 100;
    int maxCapacityIncreasePerLevel = 20;

    std::optional<LevelStats> GetLevel(int level) const;
    /// The next level to buy.
    std::optional<LevelStats> GetUpgradeData(int currentLevel) const { return GetLevel(currentLevel + 1); }
};

} // namespace Corvane::Structures::Smithing::Data
