#pragma once

#include "Tools/Art/Kit/Node.h"

#include <vector>

namespace Art {

struct Biome;

/// The parts that a fort is laid out from, each on its own footing in the water: "FortKeep" (20 across),
/// "FortTower" (12 across), "FortWall" and "FortGate" (both 20 long, along x), after the biome's name.
///
/// The root's mesh is the ruin that stays. "Intact" is what stands on it and "Debris" holds "Piece_N", each centred
/// on its own origin. "Turret" holds the guns' markers "Spot_N", "Fire_N" mark where it burns, and "Collider_0" is its
/// body; the other colliders stay with the ruin. The gate's doors can be hit apart from its piers: they are all of its
/// "Intact".
std::vector<Node> BuildFortParts(const Biome& biome);

/// The great gate between two seas: a wall 150 long, along x, with a passage 30 wide, entered from +z.
///
/// "DoorLeft" opens to a yaw of 85 degrees and "DoorRight" to -85. "Key_0" and "Key_1" turn about their own z.
/// A ship waits in "Zone", between "LeftJoint" and "RightJoint", heading as "CoastlinePoint" and "SpawnPoint" do,
/// and leaves by "Waypoint_0" to "Waypoint_2". "ColliderDoors" bars the passage while the doors are shut.
Node BuildSeaGate(const Biome& biome);

} // namespace Art
