#pragma once

#include "Scripts/Holding/Data/HoldResourceConfig.h"
#include "Scripts/PickupObjects/Data/PickupsMap.h"
#include "Scripts/PoolingSystem/MappedPools/PickupsPool.h"

namespace Content {

/// Cargo and floating loot, from Data/Loot.json. Reach it with `PerRun<LootCatalogue>()`.
struct LootCatalogue {
    Corvane::Holding::Data::HoldResourceConfig holdConfig;
    Corvane::Pickups::Data::PickupsMap pickupsMap;
    PoolingSystem::PickupsPool pickupsPool;

    LootCatalogue();
};

} // namespace Content
