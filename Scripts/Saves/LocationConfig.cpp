/*
 * Answers which reward camps a sea allows, and scales their weights to percentages.
 */
#include "Scripts/Saves/LocationConfig.h"

#include "Engine/Core/Enum.h"

namespace Corvane::Saves {

using namespace Engine;

bool LocationConfig::IsCampEnabled(RewardCampType type) const {
    return type != RewardCampType::Tavern && std::ranges::count(disabledCamps, type) == 0;
}

void LocationConfig::NormalizeWeights() {
    float sum = 0.0f;
    for (const RewardCampType type : EnumValues<RewardCampType>) {
        sum += weights[type];
    }
    for (auto& [type, weight] : weights) {
        // Weights 1 and 3 become 25 and 75. A sum of 0 gives equal shares, which avoids dividing
        // by zero.
        weight = sum > 0.0f ? weight / sum * 100.0f : 100.0f / static_cast<float>(weights.Size());
    }
}

} // namespace Corvane::Saves
