#pragma once

#include "Tools/Art/Kit/Node.h"

namespace Art {

struct Biome;

// Each of these stands on a site of radius 17 and has a landing, off which lies its marker "Zone".

/// "BlackMarket", with the marker "LootTarget".
Node BuildBlackMarket();

/// "Forge", with the markers "LootTarget" and "Smoke". "Hammer" rests on the anvil and lifts as it turns about its
/// own x, to about -40 degrees.
Node BuildForge();

/// "Tavern".
Node BuildTavern();

/// A hill with a gallery, in its two states "Ruined" and "Repaired". The latter holds "Box_0" to "Box_7", the
/// marker "OreTarget", and "Track", along whose z "Cart" runs from 0 to 11 carrying "Ore_0", "Ore_1" or "Ore_2".
Node BuildMine(const Biome& biome);

} // namespace Art
