/*
 * Finds a faction's look by linear search, and rescales the spawn ratios to percentages.
 */
#include "Scripts/Factions/Data/FactionsModel.h"

namespace Corvane::Factions::Data {

using namespace Engine;

const FactionData* FactionsModel::operator[](Faction faction) const {
    const auto found = std::ranges::find(factionsMap, faction, &FactionData::faction);
    return found != factionsMap.end() ? &*found : nullptr;
}

void FactionsModel::Validate() {
    float sum = 0.0f;
    for (const Faction faction : EnumValues<Faction>) {
        sum += spawnRatios.GetOr(faction);
    }
    OrderedMap<Faction, float> normalized;
    for (const Faction faction : EnumValues<Faction>) {
        // Ratios of 1, 1 and 2, the rest 0, become 25, 25 and 50. Without a positive sum, each
        // faction gets an equal share.
        normalized[faction] = sum > 0.0f ? spawnRatios.GetOr(faction) / sum * 100.0f : 100.0f / EnumCount<Faction>;
    }
    spawnRatios = std::move(normalized);
}

} // namespace Corvane::Factions::Data
