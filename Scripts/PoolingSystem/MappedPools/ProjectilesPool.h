#pragma once

#include "Scripts/PoolingSystem/MappedPoolController.h"
#include "Scripts/Weapon/Data/ProjectileType.h"

namespace PoolingSystem {

/// Cannon balls and mortar shells.
class ProjectilesPool final : public MappedPoolController<Corvane::Weapon::Data::ProjectileType> {};

} // namespace PoolingSystem
