/*
 * Names the kinds of pickup that key both pool and denominations.
 */
#pragma once

namespace Corvane::Pickups {

enum class PickupType { Barrel, Chest, Gem, Crate, BarrelGold, ChestGold, CrateGold, CrateOre };

} // namespace Corvane::Pickups
