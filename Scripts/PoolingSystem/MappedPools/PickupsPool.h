#pragma once

#include "Scripts/PickupObjects/PickupType.h"
#include "Scripts/PoolingSystem/MappedPoolController.h"

namespace PoolingSystem {

/// Floating loot.
class PickupsPool final : public MappedPoolController<Corvane::Pickups::PickupType> {};

} // namespace PoolingSystem
