#pragma once

#include "Tools/Art/Kit/Node.h"

namespace Art {

/// Every hull class of Data/Art/Ships.json in every family's livery, as "Ship_{Family}_{Class}". The waterline is
/// y = 0 and the bow points along +z. Nodes:
///
///     Hull, Sails                  one mesh each
///     Flag / FlagMesh              a pivot on the masthead; the cloth streams along its +z
///     UpperDeck, LowerDeck         hold the mounts "{Left|Right|Front|Back}_spot_{n}", whose +z points outboard;
///                                  a side is numbered from bow to stern across both decks, an end from left to right
///     Fire_0 .. Fire_2             on deck: amidships, forward, aft
///     Bow, Stern                   at the waterline, for the bow wave and the wake
///     Wreck / Wreck_0 .. Wreck_2   stern, waist and bow, each with its origin at the ship's; hide them while afloat
std::vector<Node> BuildShips();

} // namespace Art
