#pragma once

#include "Tools/Art/Kit/Node.h"

#include <vector>

namespace Art {

/// The pedlars' rafts, which float on their origin anywhere on the sea: "CannonDealerCamp" (with the markers
/// "CannonStand" and "Billboard"), "DamageBoostCamp" and "BlueprintCamp"; and "CampBerth", which keeps an empty berth.
std::vector<Node> BuildCamps();

} // namespace Art
