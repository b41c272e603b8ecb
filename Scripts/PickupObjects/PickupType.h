#pragma once

namespace Corvane::PickupObjects {

enum class PickupType { Barrel, Chest, Gem, Crate, BarrelGold, ChestGold, CrateGold, CrateOre };

} // namespace Corvane::PickupObjects
