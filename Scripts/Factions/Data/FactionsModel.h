#pragma once

#include "Engine/Core/Color.h"
#include "Engine/Core/DataAsset.h"
#include "Engine/Core/OrderedMap.h"
#include "Engine/Render/Sprite.h"
#include "Scripts/Factions/Faction.h"
#include "Scripts/Utils/Matrix.h"

#include <vector>

namespace Corvane::Factions::Data {

/// How a faction looks.
struct FactionData {
    Faction faction{};
    Engine::Color color; ///< Of its sails.
    Engine::Sprite flag;
};

/// Every faction's colours, and who fights whom.
class FactionsModel final : public Engine::DataAsset {
public:
    std::vector<FactionData> factionsMap;
    Utils::Matrix<Faction, RelationType> relationsMatrix; ///< The row is the faction that asks.
    Engine::OrderedMap<Faction, float> spawnRatios;       ///< Percentages.

    /// Null when the faction has no entry.
    const FactionData* operator[](Faction faction) const;

    /// Gives every faction, and nothing else, a spawn ratio, and makes them add up to 100.
    void Validate();
};

} // namespace Corvane::Factions::Data
