/*
 * Builds a jetty and a town that share one site, and a port that shows both on an island. The
 * jetty and the town use the same origin and the same deck height, so the pier's stem starts at z
 * = 1, where the quay ends, and their colliders meet. The port takes just the meshes of the two,
 * without markers or colliders, and turns the whole round to face a ship on the origin. Things on
 * the deck are laid out from a floor of 0 and raised together at the end.
 */
#include "Tools/Art/Structures/Harbour.h"

#include "Tools/Art/Kit/Shapes.h"
#include "Tools/Art/Land/IslandShape.h"
#include "Tools/Art/Land/Islands.h"
#include "Tools/Art/Land/LandColliders.h"
#include "Tools/Art/Land/Nature.h"
#include "Tools/Art/Structures/Fittings.h"

#include <algorithm>

namespace Art {

using namespace Fittings;

namespace {

constexpr float Ground = IslandShape::GroundHeight;
constexpr float PierEnd = 13.0f;
// Measured from the shore, 6 beyond the pier's end. The port uses it as well, to set the harbour
// back from the ship.
constexpr float BerthDistance = 19.0f;

Mesh Crane() {
    // The boom, the rope and the load are placed from this point, so they stay joined if it moves.
    // The rope ends at 3.8, on top of a crate that is hung by its foot at 2.4.
    const Vector3 tip{0, 6.6f, 3.6f};
    return Slab({}, {1.6f, 0.5f, 1.6f}, Timber) + Slab({}, {0.55f, 5.6f, 0.55f}, Timber) +
           Shapes::Beam({0, 5.0f, -1.2f}, tip, 0.45f, 0.45f, Plank) +
           Shapes::Beam({0, 2.6f, 0}, {0, 5.9f, 1.9f}, 0.3f, 0.3f, Timber) +
           Shapes::Rope(tip, tip.WithY(3.8f), 0.07f, Canvas) + Crate().Placed(tip.WithY(2.4f), 30);
}

Mesh Lighthouse(const Biome& biome) {
    const std::vector<Vector2> profile{{2.6f, 0.0f},  {2.3f, 2.5f},  {2.05f, 5.0f}, {1.85f, 7.5f},
                                       {1.7f, 10.0f}, {2.5f, 10.6f}, {2.5f, 11.0f}, {0.0f, 11.0f}};
    // A row is the band between two points of the profile. Rows 0 to 3 are the striped shaft, up
    // to a height of 10, and from row 4 on it is the gallery. A point added to the shaft moves
    // that border.
    const auto bands = [&](int row, int) { return row >= 4 ? biome.masonry : (row % 2 == 0 ? Plaster : Crimson); };
    return Shapes::Lathe(profile, 10, bands) + Door().Moved(0, 0, 2.4f) +
           Shapes::Cylinder(1.3f, 2.0f, 8, Lamplight).WithMaterial(Material::Glow).Moved(0, 11.0f, 0) +
           Slab({1.3f, 11.0f, 0}, {0.18f, 2.0f, 0.18f}, Iron).Radial(6) +
           Shapes::Cone(1.7f, 0.0f, 1.7f, 8, Crimson).Moved(0, 13.0f, 0);
}

Mesh BellTower(const Biome& biome) {
    // The clock's face ends at z = 2.25 and the hands are centred there, so half their thickness
    // shows in front of it.
    return Masonry({4.2f, 8.5f, 4.2f}, biome.masonry) + Door().Scaled(1.2f).Moved(0, 0, 2.1f) +
           Shapes::Cylinder(1.0f, 0.15f, 10, Canvas).Rotated(90, 0, 0).Moved(0, 6.4f, 2.1f) +
           Slab({0, 6.3f, 2.25f}, {0.14f, 0.85f, 0.1f}, Soot) + Slab({0.25f, 6.3f, 2.25f}, {0.6f, 0.14f, 0.1f}, Soot) +
           Slab({1.7f, 8.5f, 1.7f}, {0.7f, 2.4f, 0.7f}, Plaster).Radial(4) +
           Shapes::Cone(0.9f, 0.35f, 1.4f, 7, Gold).Moved(0, 9.1f, 0) +
           Shapes::Block({5.0f, 5.0f}, {0.1f, 0.1f}, 3.8f, biome.roof).Moved(0, 10.9f, 0) +
           Banner(2.8f, Navy).Moved(0, 14.4f, 0);
}

Mesh Houses(const Biome& biome) {
    struct Plot {
        Vector2 place;
        Vector3 size;
        float yaw;
        Color wash;
    };
    // The count is written out, so a tenth plot needs it raised. The plots lie behind the quay,
    // with centres at most 27.3 from the origin, to stay on a site of radius 30.
    const std::array<Plot, 9> plots{{{{-17.5f, -11}, {5.5f, 3.4f, 6}, 10, Plaster},
                                     {{-10, -12}, {6, 6, 6.5f}, 3, Color::Hex(0xF5CF7E)},
                                     {{10, -12}, {6.5f, 6, 6.5f}, -4, Color::Hex(0xA9D6D8)},
                                     {{17.8f, -11}, {5, 3.4f, 6}, -12, Color::Hex(0xF2B39A)},
                                     {{-15, -20}, {5.5f, 6, 5.5f}, 14, Color::Hex(0xF2B39A)},
                                     {{-6.8f, -22}, {6, 6, 6}, 0, Plaster},
                                     {{7, -22}, {6, 6, 6}, 0, Color::Hex(0xF5CF7E)},
                                     {{15, -20}, {5.5f, 3.4f, 5.5f}, -15, Plaster},
                                     {{24.5f, -12}, {4, 3, 4.5f}, -30, Plaster}}};
    Mesh houses;
    for (int index = 0; const Plot& plot : plots) {
        // The wash is tinted by the biome's own, and the place in the list picks the roof's shade,
        // so a new order changes the roofs.
        houses += House(plot.size, plot.wash * biome.limewash, Weathered(biome.roof, index++))
                      .Placed(Vector3::FromXZ(plot.place, Ground), plot.yaw);
    }
    return houses;
}

Mesh Fountain(const Biome& biome) {
    const std::vector<Vector2> profile{{2.0f, 0.0f},  {2.0f, 0.8f},  {1.6f, 0.8f}, {1.6f, 0.55f},
                                       {0.3f, 0.55f}, {0.25f, 1.7f}, {0.8f, 2.0f}, {0.0f, 2.0f}};
    // Rows 3 and 6 are the level stretches of the profile, at 0.55 in the basin and 2.0 in the
    // bowl, and get the colour of water.
    return Shapes::Lathe(profile, 10,
                         [&](int row, int) { return row == 3 || row == 6 ? Color::Hex(0x4CC8E0) : biome.masonry; });
}

} // namespace

Node BuildJetty() {
    Node jetty{"Jetty"};
    // The stem runs from z = 1 to 9 and the head, turned across it, from 9 to 13 and from x = -11
    // to 11.
    jetty.mesh = Pier({4.5f, 8}).Moved(0, 0, 5) + Pier({4, 22}).Placed({0, 0, PierEnd - 2}, 90);
    Mesh gear = Crane().Placed({8.5f, 0, 11}, 200) + Stores().Scaled(0.85f).Placed({-8, 0, 11}, 90) +
                LampPost().Moved(3.2f, 0, 9.6f).Mirrored() + Barrel().Moved(5.5f, 0, 10.2f) +
                Banner(7, Navy).Moved(-10.4f, 0, 9.6f);
    gear += Shapes::Torus(0.5f, 0.16f, 8, 3, Canvas).Moved(-3.5f, 0.15f, 11.8f);
    // The rowboats are added after the gear is raised, as they lie on the water and not on the
    // deck.
    jetty.mesh +=
        gear.Moved(0, DeckHeight, 0) + Rowboat(Crimson).Placed({-5, 0, 5}, 12) + Rowboat(Navy).Placed({6, 0, 4.6f}, 70);
    // One box over the whole T, with the water beside the stem, so a ship cannot get into the
    // corners where the rowboats lie.
    AddBoxCollider(jetty, {-11, 0}, {11, PierEnd}, 4);
    jetty.AddMarker("LeftJoint", {-6, 0, BerthDistance});
    jetty.AddMarker("RightJoint", {6, 0, BerthDistance});
    jetty.AddMarker("Zone", {0, 0, BerthDistance});
    jetty.AddMarker("SpawnPoint", {0, 0, BerthDistance + 4});
    jetty.AddMarker("CoastlinePoint", {0, 0, PierEnd + 2});
    jetty.AddMarker("LootTarget", {0, DeckHeight + 1, PierEnd - 2});
    return jetty;
}

Node BuildTown(const Biome& biome) {
    Engine::RandomStream random(3);
    Node town{biome.name + "Town", Houses(biome)};
    // Built 1 taller and lowered by 1: the foot is under water and the top is level with the
    // jetty's deck.
    town.mesh += Masonry({42, DeckHeight + 1, 8}, biome.masonry).Moved(0, -1, -3);
    town.mesh += Masonry({12, DeckHeight + 0.95f, 11}, biome.masonry).Moved(0, -1, -12.5f);
    // Its top comes out at 3.6 - 1 = 2.6, which is where the lighthouse is set down.
    town.mesh += RoundMasonry(5.0f, 4.4f, 3.6f, biome.masonry).Moved(-23, -1, -1);
    town.mesh += Lighthouse(biome).Moved(-23, 2.6f, -1) + BellTower(biome).Moved(0, Ground, -20.5f);

    Mesh street = Fountain(biome).Moved(0, 0, -11) + Stores().Placed({17.5f, 0, -2.5f}, 15) +
                  LampPost().Moved(4, 0, -0.2f).Mirrored() + LampPost().Moved(14, 0, -0.2f).Mirrored() +
                  Barrel().Moved(-16, 0, -3) + Crate().Placed({-16.4f, 0, -4.8f}, 20);
    for (const auto& [x, stripe] : {std::pair(-9.5f, Crimson), std::pair(9.5f, Navy)}) {
        street += (Awning({5, 3}, stripe) + Slab({0, 0, 1.3f}, {4, 1.1f, 1.1f}, Plank)).Moved(x, 0, -4.6f);
    }
    town.mesh += street.Moved(0, DeckHeight, 0);
    for (const Vector2 place : {Vector2{-23, -12}, Vector2{23.5f, -6}, Vector2{20.5f, -18}, Vector2{-20.5f, -18}}) {
        // The biome has to name at least one shore tree, as the first is taken without a check.
        town.mesh += Nature::Grow(biome.shoreTrees.front(), biome, random).Moved(Vector3::FromXZ(place, Ground));
    }
    // Ends at z = 1, inside the jetty's box, which starts at 0. The slanted collider further down
    // begins at x = -11, the end of that box, so the row has no gap once the jetty is on the same
    // site.
    AddBoxCollider(town, {-21, -7}, {21, 1}, 4);
    AddRoundCollider(town, {-23, -1}, 4.8f, 12);
    // Between the jetty, the lighthouse and the beach, the shallows are closed off with a straight front: a bow that
    // went into a corner narrower than the ship could neither turn nor go on.
    AddCollider(town, {{-11, 8}, {-27, 6}, {-37, 3.5f}, {-37, -2}, {-11, -2}}, 4);
    return town;
}

Node BuildPort(const Biome& biome, const Node& island, const Node& islet, const Node& rocks) {
    const auto site = std::ranges::find(island.children, "Site_0", &Node::name);
    if (site == island.children.end()) {
        throw std::runtime_error(island.name + " has no site for the port's town");
    }
    // Brings the island's first site to the origin and undoes its turn, so that town and jetty fit
    // as built. The move has to come first, because the turn is about the origin.
    const Mesh harbour = WholeIsland(island).Moved(-site->position).Rotated(site->rotation.Inverse()) +
                         BuildTown(biome).mesh + BuildJetty().mesh;
    // Turned by 180 degrees, the pier's end at 13 comes to z = 28 - 13 = 15, behind the ship as
    // seen from -z. What is added below also lies at positive z, which leaves the view of the ship
    // open.
    Node port{biome.name + "Port", harbour.Placed({0, 0, BerthDistance + 9}, 180)};
    const Mesh islets = WholeIsland(islet);
    port.mesh += islets.Placed({-115, 0, 95}, 20) + islets.Placed({120, 0, 130}, 140);
    port.mesh += rocks.mesh.Placed({88, 0, 38}, 0) + rocks.mesh.Placed({-92, 0, 42}, 110);
    port.mesh += Buoy(Crimson).Moved(-15, 0, 11) + Buoy(Navy).Moved(17, 0, 10);
    return port;
}

} // namespace Art
