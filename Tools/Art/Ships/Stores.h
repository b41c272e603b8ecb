#pragma once

#include "Tools/Art/Kit/Mesh.h"

/// Things that ships carry, and that float when they sink. Each stands on y = 0 and is about one unit across.
namespace Art::Stores {

Mesh Barrel(Color staves, Color hoops, int sides);
Mesh Crate(Color boards, Color battens);
Mesh Chest(Color boards, Color bands);

/// The same with its lid thrown back, heaped with gold.
Mesh OpenChest(Color boards, Color bands);

/// A glittering mound.
Mesh GoldHeap();

/// Hangs from its ring at the origin, two units long, with its arms along x.
Mesh Anchor(int sides);

} // namespace Art::Stores
