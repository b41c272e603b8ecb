#pragma once

#include "Tools/Art/Ships/ShipDesign.h"

namespace Art {

/// One piece of canvas, hung from a spar or stay (its head) and sheeted at its foot. A three-cornered sail has both
/// ends of its foot in one place.
///
/// It is modelled full of wind, with normals to leeward. For the sail shader, alpha is how deep the belly is at that
/// corner, as a fraction of 2 units, and the texture coordinates are its way to the furled roll: u is the offset
/// along y, and v holds x and z in 32nds of a unit, as (x + 512) * 1024 + (z + 512).
struct Sail {
    Vector3 headFrom;
    Vector3 headTo;
    Vector3 footFrom;
    Vector3 footTo;
    Vector3 leeward;
    float belly = 0.0f;
    float rollRadius = 0.0f;
    bool hasLooseFoot = false;

    Mesh Build(SailPattern pattern) const;

private:
    /// A place on the cloth is (along the head, from head to foot), each in 0..1.
    float DepthAt(Vector2 place) const;
    Vector3 SetAt(Vector2 place) const;
    Vector3 FurledAt(Vector2 place) const;
};

} // namespace Art
