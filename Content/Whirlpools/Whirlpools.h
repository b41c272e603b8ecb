#pragma once

#include "Scripts/PoolingSystem/PoolController.h"

namespace Content {

class SeaMap;

/// The whirlpool of Data/Whirlpool.json. A scene with whirlpools lists the pool in its PoolManager.
struct WhirlpoolCatalogue {
    PoolingSystem::PoolController pool;

    WhirlpoolCatalogue();
};

/// Builds the map's "whirlpools": zones with a "name", their "points", and optionally "maxActive", "interval" and
/// "pointCooldown".
void AddWhirlpools(const SeaMap& map);

} // namespace Content
