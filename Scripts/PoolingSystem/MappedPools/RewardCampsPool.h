#pragma once

#include "Scripts/PoolingSystem/MappedPoolController.h"
#include "Scripts/Structures/RewardCamps/RewardCampType.h"

namespace PoolingSystem {

/// The camps that come and go on a sea.
class RewardCampsPool final : public MappedPoolController<Corvane::Structures::RewardCamps::RewardCampType> {};

} // namespace PoolingSystem
