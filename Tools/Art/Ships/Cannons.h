#pragma once

#include "Tools/Art/Kit/Node.h"

namespace Art {

/// The height of a barrel's axis above the mount that the cannon stands on.
inline constexpr float BarrelHeight = 0.75f;

/// Every weapon, as "Cannon_{Mid|Long|Fire|Thick|Grapeshot|Multi}_{tier}", standing on y = 0 and firing along +z.
/// The shape and the carriage's paint tell the family, the metal tells the tier. A full battery has nearly as
/// many triangles as its ship, and its shadows hardly show: switch them off. Each has a finer twin, whose name ends in
/// "_Detailed", for the port and the icons. Nodes:
///
///     Carriage                                  hide it on a lower deck
///     Pivot / Cradle / Barrel / Muzzle_{n}      Pivot is level and turns to aim; Cradle gives a mortar its elevation;
///                                               Barrel rests at 0 and recoils along z; muzzles are level
std::vector<Node> BuildCannons();

} // namespace Art
