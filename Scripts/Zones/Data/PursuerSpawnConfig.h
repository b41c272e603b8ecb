#pragma once

#include "Engine/Core/DataAsset.h"
#include "Scripts/Factions/Faction.h"

namespace PoolingSystem {
class PoolController;
}

namespace Corvane::Units::Data {
class AIUnitModel;
}

namespace Corvane::Zones::Data {

struct PursuerTier {
    int minOreAmount = 0;
    const Units::Data::AIUnitModel* enemyModel = nullptr;
};

/// Who comes after a ship that carries ore, and how soon. Times are seconds.
class PursuerSpawnConfig final : public Engine::DataAsset {
public:
    PoolingSystem::PoolController* enemyPool = nullptr;
    Factions::Faction faction = Factions::Faction::Corvane;
    float initialDelay = 15.0f; ///< Before the first interval begins.
    float spawnInterval = 20.0f;
    float offscreenMargin = 5.0f;
    int maxAlivePursuers = 3;
    std::vector<PursuerTier> tiers;

    /// That of the highest tier this much ore reaches; null below them all.
    const Units::Data::AIUnitModel* GetModelForOreAmount(int ore) const {
        const PursuerTier* best = nullptr;
        for (const PursuerTier& tier : tiers) {
            if (tier.minOreAmount <= ore && (best == nullptr || tier.minOreAmount > best->minOreAmount)) {
                best = &tier;
            }
        }
        return best != nullptr ? best->enemyModel : nullptr;
    }
};

} // namespace Corvane::Zones::Data
