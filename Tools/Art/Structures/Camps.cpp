/*
 * Builds three trading rafts and an empty berth as named nodes out of shared fittings. Camp
 * supplies the common deck, lamp post and floats and lifts the wares onto them, so wares are laid
 * out with y = 0 at the deck. Markers and buoys are added to the finished node afterwards; they
 * count from the raft's origin and have to allow for the deck height themselves.
 */
#include "Tools/Art/Structures/Camps.h"

#include "Tools/Art/Kit/Shapes.h"
#include "Tools/Art/Structures/Fittings.h"

namespace Art {

using namespace Fittings;

namespace {

constexpr float RaftHeight = 1.0f;

Node Camp(std::string name, const Mesh& wares) {
    Mesh raft = Planking({10, 11}).Moved(0, RaftHeight, 0) + LampPost().Moved(-4.4f, RaftHeight, 4.8f);
    for (const float z : {-4.0f, 0.0f, 4.0f}) {
        // A scaled barrel is 1.96 long and lies along z once turned, so the shift of 1 centres it
        // on its station.
        raft += Barrel().Scaled(1.4f).Rotated(90, 0, 0).Moved(5.3f, 0.1f, z - 1).Mirrored();
    }
    return {std::move(name), raft + wares.Moved(0, RaftHeight, 0)};
}

Mesh ShotPile() {
    const Mesh ball = Shapes::Sphere(0.45f, 6, Iron).Moved(0, 0.45f, 0);
    // Offsets of 0.45 put neighbours 0.9 apart, exactly one diameter. The top ball's centre is
    // about 0.91 from the four below, so it rests in their hollow.
    return ball.Moved(0.45f, 0, 0.45f).Radial(4) + ball.Moved(0, 0.65f, 0);
}

Node CannonDealerCamp() {
    const Color teal = Color::Hex(0x1E9A8A);
    Node camp = Camp("CannonDealerCamp", Awning({8, 3.6f}, teal).Moved(0, 0, -3.4f) + Stores().Moved(2, 0, -3) +
                                             Shapes::Cylinder(2.3f, 0.35f, 12, Gold).Moved(0, 0, 2) +
                                             Shapes::Cylinder(2.0f, 0.6f, 12, Crimson).Moved(0, 0, 2) +
                                             ShotPile().Moved(3.6f, 0, 3.8f) + ShotPile().Moved(-3.6f, 0, 1));
    // The crimson disc is 0.6 high, so this is the middle of its upper face.
    camp.AddMarker("CannonStand", {0, RaftHeight + 0.6f, 2}, 60);
    camp.AddMarker("Billboard", {0, 9, 0});
    return camp;
}

Node DamageBoostCamp() {
    const Mesh keg = Barrel(Crimson).Scaled(1.2f);
    // The fuse starts at 2.8, inside the ball whose top is at 3.0, so no gap shows.
    const Mesh bomb =
        Shapes::Sphere(1.5f, 10, Iron).Smoothed().Moved(0, 1.5f, 0) +
        Shapes::Tube(Shapes::Arc({0, 2.8f, 0}, {0, 3.9f, 0}, {0.9f, 3.8f, 0}, 3), 0.25f, 0.1f, 5, Canvas) +
        Shapes::Sphere(0.4f, 5, Flame).WithMaterial(Material::Glow).Moved(1.0f, 3.8f, 0);
    return Camp("DamageBoostCamp", Tent(2.9f, Crimson).Moved(-1.4f, 0, -2.2f) + bomb.Moved(-1, 0, 3) +
                                       (keg.Moved(0, 0, 0.9f).Radial(3) + keg.Moved(0, 1.6f, 0)).Moved(3, 0, 2.8f) +
                                       keg.Moved(3.5f, 0, -1) + Crate().Placed({3.4f, 0, -3.8f}, 15));
}

Node BlueprintCamp() {
    // The layers rise by small steps to keep faces from coinciding: the board's top is at 0.1, the
    // sheet's at 0.13, and the marks are centred at 0.14. All of it is laid flat and tilted as one
    // piece below.
    Mesh drawing = Shapes::Box({5.4f, 0.2f, 3.6f}, Timber) + Shapes::Box({4.9f, 0.26f, 3.1f}, Navy) +
                   Shapes::Torus(0.6f, 0.08f, 10, 3, Color::White).Moved(-0.6f, 0.14f, 0.5f) +
                   Shapes::Beam({-1.8f, 0.14f, -0.1f}, {1.8f, 0.14f, -0.7f}, 0.5f, 0.06f, Color::White) +
                   Shapes::Spar({2.5f, 0.3f, -1.7f}, {2.5f, 0.3f, 1.7f}, 0.28f, 0.28f, 6, Canvas).Mirrored();
    const Mesh desk = drawing.Rotated(20, 0, 0).Moved(0, 1.7f, 0) + Slab({2, 0, 0}, {0.3f, 1.6f, 2}, Timber).Mirrored();
    return Camp("BlueprintCamp", Tent(2.7f, Navy).Moved(1.6f, 0, -2.5f) + desk.Moved(0.3f, 0, 3) +
                                     Stores().Scaled(0.85f).Moved(-3, 0, -3));
}

/// A camp's raft still waiting for its trader: the canvas rolled up, a pennant to steer for and buoys at its corners,
/// so that from afar it reads as the camp it will become and not as a lone mark in the sea.
Node CampBerth() {
    const Mesh bundle = Shapes::Spar({-2.1f, 0.7f, 0}, {2.1f, 0.7f, 0}, 0.7f, 0.7f, 8, Canvas) +
                        Shapes::Spar({0.9f, 0.7f, 0}, {1.2f, 0.7f, 0}, 0.76f, 0.76f, 8, Timber).Mirrored();
    const Mesh wares = bundle.Moved(-0.5f, 0, -2.8f) + Crate().Placed({2.6f, 0, 1.2f}, 20) +
                       Crate().Scaled(0.8f).Placed({2.4f, 1.4f, 1.3f}, -10) + Barrel().Moved(-2.6f, 0, 2.4f) +
                       Banner(7.5f, Gold).Moved(-3.8f, 0, -0.5f);
    Node berth = Camp("CampBerth", wares);
    // Added after Camp so that the buoys float at the sea's level and are not raised with the
    // wares.
    berth.mesh += Buoy(Gold).Moved(6.8f, 0, 6.4f).Mirrored() + Buoy(Gold).Moved(6.8f, 0, -6.4f).Mirrored();
    return berth;
}

} // namespace

std::vector<Node> BuildCamps() {
    return {CannonDealerCamp(), DamageBoostCamp(), BlueprintCamp(), CampBerth()};
}

} // namespace Art
