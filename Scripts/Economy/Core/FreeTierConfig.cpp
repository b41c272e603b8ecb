/*
 * Picks the reward of the highest ship class that does not exceed the player's.
 */
#include "Scripts/Economy/Core/FreeTierConfig.h"

namespace Corvane::Economy {

using namespace Engine;

std::optional<FreeBlueprintReward> FreeTierConfig::TryGetFreeReward(Ship::Data::ShipType ship) const {
    std::optional<FreeBlueprintReward> best;
    for (const FreeBlueprintReward& reward : freeRewards) {
        // The list may be in any order. Among rewards for the same ship the first wins, because
        // the comparison is strict.
        if (reward.amount > 0 && reward.ship <= ship && (!best || reward.ship > best->ship)) {
            best = reward;
        }
    }
    return best;
}

} // namespace Corvane::Economy
