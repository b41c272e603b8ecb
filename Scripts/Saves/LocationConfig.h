#pragma once

#include "Engine/Core/DataAsset.h"
#include "Engine/Core/OrderedMap.h"
#include "Scripts/Structures/RewardCamps/RewardCampType.h"

#include <vector>

namespace Corvane::Saves {

/// One of the seas.
class LocationConfig final : public Engine::DataAsset {
public:
    using RewardCampType = Structures::RewardCamps::RewardCampType;

    static constexpr float DefaultWorldRadius = 600.0f;

    int id = -1; ///< Saves store it.
    std::string sceneName;
    float maxWorldRadius = DefaultWorldRadius; ///< Of the water that can be sailed, around the origin.
    std::vector<RewardCampType> disabledCamps;
    Engine::OrderedMap<RewardCampType, float> weights; ///< Each kind's share of the camp points, in percent.

    /// The tavern stands in one place, and never appears as a camp.
    bool IsCampEnabled(RewardCampType type) const;

    /// For authoring: gives every kind of camp a weight, and makes them add up to 100.
    void NormalizeWeights();
};

} // namespace Corvane::Saves
