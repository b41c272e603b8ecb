#pragma once

#include "Tools/Art/Kit/Node.h"

namespace Art {

/// The small things that fly and float, each with its mesh on a child named "Body":
///
///     Projectile_{Default|Fire|Mortar}     centred, one unit across
///     Pickup_{Barrel|Chest|Gem|Crate|BarrelGold|ChestGold|CrateGold|CrateOre}     afloat at y = 0, about 2.5 across
///     Buoy                                 afloat at y = 0
///     Anchor                               hangs from its ring at the origin
std::vector<Node> BuildProps();

} // namespace Art
