#pragma once

#include "Scripts/PoolingSystem/MappedPools/RewardCampsPool.h"

namespace Content {

/// The rafts of the reward camps.
struct CampCatalogue {
    PoolingSystem::RewardCampsPool pool;

    CampCatalogue();
};

} // namespace Content
