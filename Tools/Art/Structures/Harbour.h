#pragma once

#include "Tools/Art/Kit/Node.h"

namespace Art {

struct Biome;

/// "Jetty": a T-shaped pier, placed on the same site as a town. A ship moors along its head, between the markers
/// "LeftJoint" and "RightJoint", which lie in the middle of "Zone". Also "SpawnPoint", "CoastlinePoint" and
/// "LootTarget".
Node BuildJetty();

/// A quay, houses, a bell tower and a lighthouse, for a site of radius 30.
Node BuildTown(const Biome& biome);

/// The backdrop of the port: the town, its island and the rocks around. The ship on show lies on the origin, along
/// x, with open water ahead and astern, and is meant to be seen from -z.
Node BuildPort(const Biome& biome, const Node& island, const Node& islet, const Node& rocks);

} // namespace Art
