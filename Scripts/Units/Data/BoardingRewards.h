#pragma once

#include "Engine/Core/DataAsset.h"
#include "Scripts/Economy/Core/CurrencyType.h"
#include "Scripts/Economy/Core/WeaponBlueprintType.h"

#include <vector>

namespace Corvane::Units::Data {

template <class Resource>
struct ResourceReward {
    Resource type{};
    float dropProbability = 0.0f; ///< 0..1.
    int count = 0;
};

using CurrencyReward = ResourceReward<Economy::CurrencyType>;
using BlueprintReward = ResourceReward<Economy::WeaponBlueprintType>;

/// What a boarded ship may carry. Each entry is rolled by itself.
class BoardingRewards final : public Engine::DataAsset {
public:
    std::vector<CurrencyReward> currencyRewards;
    std::vector<BlueprintReward> blueprintRewards;
};

/// Every such table, for the rows that name one.
class BoardingDropMap final : public Engine::DataAsset {
public:
    std::vector<const BoardingRewards*> rewards;

    const BoardingRewards* GetByName(std::string_view tableName) const {
        return Engine::FindByName(rewards, tableName);
    }
};

} // namespace Corvane::Units::Data
