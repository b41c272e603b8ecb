/*
 * Builds forts and the sea gate as trees of nodes: a root mesh that stays, named children that can
 * go or move apart from it, and markers and colliders. Makers of plain meshes (bastions, ramparts,
 * door leaves, rubble) feed the makers of nodes, which settle heights and places. A structure that
 * needs chance starts one stream from a fixed seed and hands it down by reference, so a helper
 * goes on where the last one stopped, and a new draw changes the stones after it. In a fort part
 * the body's collider is added before those that stay with the ruin.
 */
#include "Tools/Art/Structures/Forts.h"

#include "Tools/Art/Kit/Shapes.h"
#include "Tools/Art/Land/LandColliders.h"
#include "Tools/Art/Land/Nature.h"
#include "Tools/Art/Structures/Fittings.h"

using Engine::RandomStream;

namespace Art {

using namespace Fittings;

namespace {

// How far the footings stand out of the sea. Their masonry is built 1 taller and lowered by 1, so
// its foot is under water.
constexpr float FootingHeight = 1.2f;
constexpr float WallLength = 20.0f;
// Also the width of one door leaf of the sea gate and the distance of its hinge from the middle.
constexpr float PassageHalfWidth = 15.0f;

// The wall leans in by 0.6 towards its top, and the lathed parapet flares out again to the full
// radius, with a lip 0.3 above the floor. Merlons stand 30 degrees apart and are turned by 15,
// which leaves gaps straight ahead, behind and to the sides.
Mesh RoundBastion(float radius, float height, Color stone) {
    const std::vector<Vector2> parapet{{radius - 0.6f, height - 1.2f},
                                       {radius, height - 0.5f},
                                       {radius, height + 0.3f},
                                       {radius - 0.8f, height + 0.3f},
                                       {radius - 0.8f, height}};
    return RoundMasonry(radius, radius - 0.6f, height, stone.Shaded(0.92f)) + Shapes::Lathe(parapet, 12, stone) +
           Slab({0, height + 0.3f, radius - 0.55f}, {radius * 0.24f, 0.8f, 0.8f}, stone.Shaded(1.06f))
               .Radial(12)
               .Rotated(0, 15, 0);
}

Mesh Rampart(Vector3 size, Color stone) {
    Mesh wall = Masonry(size, stone.Shaded(0.92f));
    // Merlons 1.4 wide stand every 2.5, starting half a step from the end. A length of 20 gives
    // eight, from -8.75 to 8.75; a length that is a multiple of 2.5 comes out even at both ends.
    // The half turn of Radial(2) then sets the back row opposite the front one.
    for (float x = 1.25f - size.x * 0.5f; x < size.x * 0.5f; x += 2.5f) {
        wall += Slab({x, size.y, size.z * 0.5f - 0.3f}, {1.4f, 1.0f, 0.8f}, stone.Shaded(1.06f)).Radial(2);
    }
    return wall;
}

/// A long cloth with a gold lozenge, which hangs from the origin.
Mesh Hanging(float length, Color cloth) {
    return Shapes::Plate({{-1, 0}, {1, 0}, {1, 0.8f - length}, {0, -length}, {-1, 0.8f - length}}, 0.15f, cloth)
               .Rotated(0, 90, 0) +
           Shapes::Box({0.8f, 0.8f, 0.25f}, Gold).Rotated(0, 0, 45).Moved(0, -length * 0.45f, 0);
}

/// Boards and iron straps, from a hinge on the origin towards +x.
Mesh DoorLeaf(float width, float height, Color boards, Color straps) {
    // Rounds to whole boards and stretches them to fit: a width of 9 gives 7 boards of about 1.29.
    // A width has to round to at least one board, as it is divided by the count.
    const int count = Math::RoundToInt(width / 1.3f);
    const float boardWidth = width / static_cast<float>(count);
    Mesh leaf;
    for (int board = 0; board < count; ++board) {
        const float x = (static_cast<float>(board) + 0.5f) * boardWidth;
        // The top climbs along a quarter sine from 0.8 of the height at the hinge to the full
        // height at the free edge, so two leaves that meet form an arch. For a leaf 9 by 7.5 the
        // first board is about 6.2 high and the last about 7.5.
        const float top = height * (0.8f + 0.2f * std::sin(x / width * Math::Pi * 0.5f));
        leaf += Slab({x, -1.5f, 0}, {boardWidth - 0.06f, top + 1.5f, 0.9f}, Weathered(boards, board));
        leaf += Shapes::Block({boardWidth * 0.7f, 0.7f}, {0.05f, 0.05f}, 1.0f, straps).Moved(x, top, 0);
    }
    // The upper strap ends at 0.7 of the height, below the shortest board, and at 1.2 deep the
    // straps stand proud of the boards' 0.9.
    for (const float share : {0.15f, 0.62f}) {
        leaf += Slab({width * 0.5f, height * share, 0}, {width, height * 0.08f, 1.2f}, straps);
    }
    return leaf;
}

Mesh RoundFooting(float radius, const Biome& biome, RandomStream& random) {
    Mesh footing = RoundMasonry(radius + 1.0f, radius + 0.5f, FootingHeight + 1, biome.darkRock).Moved(0, -1, 0);
    // Steps of 25 to 70 degrees put between 6 and 15 boulders around the edge.
    for (float yaw = 0.0f; yaw < 360.0f; yaw += random.Range(25.0f, 70.0f)) {
        footing += Nature::Boulder(random.Range(1.0f, 1.9f), biome, random).Moved(Vector3::FromYaw(yaw) * (radius + 1));
    }
    return footing;
}

/// Fills a part's outline with fallen blocks, hidden for as long as it stands, and with the pieces that fly off.
void AddWreckage(Node& part, Vector3 size, Color color, RandomStream& random) {
    // The block is 1.2 high and is lowered by half of that, so a piece tumbles about its own
    // middle.
    const auto block = [&](int index) {
        return Shapes::Block({random.Range(1.6f, 2.6f), 1.6f}, {1.3f, 1.2f}, 1.2f, Weathered(color, index))
            .Moved(0, -0.6f, 0);
    };
    const auto within = [&](float height) {
        return Vector3::FromXZ(random.InsideUnitCircle() * size.XZ() * 0.5f, height);
    };
    Node& debris = part.Add("Debris");
    // The pieces start in the upper half of the outline, and the fires below sit at its full
    // height.
    for (int index = 0; index < 8; ++index) {
        debris.Add(fmt::format("Piece_{}", index), block(index), within(size.y * random.Range(0.5f, 1.0f)));
    }
    for (int index = 0; index < 3; ++index) {
        part.AddMarker(fmt::format("Fire_{}", index), within(size.y));
    }
}

Mesh Rubble(Vector2 size, Color stone, RandomStream& random) {
    Mesh rubble;
    // The number follows the length alone: 17 gives 22 blocks. The other side of the size just
    // limits how far they scatter.
    for (int index = 0; index < Math::RoundToInt(size.x * 1.3f); ++index) {
        const Vector3 place = Vector3::FromXZ(random.InsideUnitCircle() * size * 0.5f, FootingHeight + 0.4f);
        const Vector3 tilt = random.InsideUnitSphere() * 70.0f;
        rubble += Shapes::Box({2.0f, 1.2f, 1.3f}, Weathered(stone.Shaded(0.75f), index))
                      .Rotated(Quaternion::Euler(tilt))
                      .Moved(place);
    }
    return rubble;
}

// The yaw serves twice, for the place on the circle and for the heading, so a gun looks straight
// outwards. Four spots face 0, 90, 180 and 270 degrees.
void AddSpots(Node& part, int count, float radius, float height) {
    Node& turret = part.Add("Turret");
    for (int index = 0; index < count; ++index) {
        const float yaw = 360.0f * static_cast<float>(index) / static_cast<float>(count);
        turret.AddMarker(fmt::format("Spot_{}", index), (Vector3::FromYaw(yaw) * radius).WithY(height), yaw);
    }
}

// The crown is given with its foot on the bastion's floor and is raised here. The rounded radius
// is the seed, so parts of different size get different ruins. The radius has to be above 2, or
// nothing is left of the space inside.
Node RoundPart(std::string name, float radius, float height, const Mesh& crown, const Biome& biome) {
    RandomStream random(Math::RoundToInt(radius));
    const Vector2 inside = Vector2::One * (radius * 2.0f - 4.0f);
    Node part{biome.name + name, RoundFooting(radius, biome, random)};
    part.mesh += Rubble(inside, biome.masonry, random);
    // A broken ring of wall stumps, which the standing bastion encloses. The step shrinks as the
    // radius grows, to keep the stumps close: at a radius of 10 it is 12.5 degrees, about 1.85
    // along the ring, for stumps 1.9 wide.
    for (float yaw = 0.0f; yaw < 360.0f; yaw += 125.0f / radius) {
        const Vector3 foot = (Vector3::FromYaw(yaw) * (radius - 1.5f)).WithY(FootingHeight);
        part.mesh += Slab({}, {1.9f, random.Range(0.5f, 3.0f), 1.1f}, biome.masonry.Shaded(random.Range(0.6f, 0.85f)))
                         .Placed(foot, yaw);
    }
    const Mesh hangings = Hanging(3.6f, Crimson).Moved(0, height - 1.0f, radius).Radial(4);
    part.Add("Intact", (RoundBastion(radius, height, biome.masonry) + hangings + crown.Moved(0, height, 0))
                           .Moved(0, FootingHeight, 0));
    AddWreckage(part, Vector3::FromXZ(inside, height + FootingHeight), biome.masonry, random);
    AddSpots(part, radius > 8.0f ? 8 : 4, radius - 2.3f, height + FootingHeight);
    // The body comes first because it has to be "Collider_0", which goes when the part falls. The
    // low one after it stays with the ruin.
    AddRoundCollider(part, {}, radius + 1.0f, height + FootingHeight + 1.0f);
    AddRoundCollider(part, {}, radius + 0.6f, FootingHeight);
    return part;
}

Node Keep(const Biome& biome) {
    // The roof's row and column make a number of their own for each tile, 0 to 35, so that
    // neighbours differ in shade.
    const Mesh donjon = RoundMasonry(4.6f, 4.2f, 6, biome.masonry) + Window().Moved(0, 3.6f, 4.25f).Radial(6) +
                        Shapes::Lathe({{5.2f, 5.8f}, {3.4f, 7.6f}, {1.6f, 9.8f}, {0.0f, 12.4f}}, 12,
                                      [&](int row, int column) { return Weathered(biome.roof, row * 12 + column); }) +
                        Banner(3.4f, Crimson).Scaled(1.3f).Moved(0, 12, 0);
    return RoundPart("FortKeep", 10, 5.5f, donjon, biome);
}

Node Wall(const Biome& biome) {
    RandomStream random(1);
    Node wall{biome.name + "FortWall", Masonry({WallLength, FootingHeight + 1, 6}, biome.darkRock).Moved(0, -1, 0)};
    wall.mesh += Rubble({WallLength - 3, 1.5f}, biome.masonry, random);
    wall.Add("Intact", Rampart({WallLength, 3.8f, 4.4f}, biome.masonry).Moved(0, FootingHeight, 0));
    AddWreckage(wall, {WallLength - 2, 5, 3}, biome.masonry, random);
    Node& turret = wall.Add("Turret");
    // The guns stand at x = -5 and 5, in the gaps between merlons, which end at 5.55 and 4.45 on
    // either side of them.
    turret.AddMarker("Spot_0", {-5, FootingHeight + 3.8f, 0.3f});
    turret.AddMarker("Spot_1", {5, FootingHeight + 3.8f, 0.3f});
    AddBoxCollider(wall, {-WallLength * 0.5f, -3}, {WallLength * 0.5f, 3}, 6);
    AddBoxCollider(wall, {-WallLength * 0.5f, -2.6f}, {WallLength * 0.5f, 2.6f}, FootingHeight);
    return wall;
}

Node Gate(const Biome& biome) {
    constexpr float HalfSpan = WallLength * 0.5f - 1.0f;
    RandomStream random(2);
    const Mesh pier = Masonry({2.6f, 9, 4}, biome.masonry).Moved(0, -1, 0) + Brazier().Moved(0, 8, 0);
    // The piers belong to the root and so outlast the doors. Their inner faces are at 8.9, so they
    // overlap the hinges at 9 by 0.1.
    Node gate{biome.name + "FortGate", pier.Moved(HalfSpan + 1.2f, 0, 0).Mirrored()};
    gate.Add("Intact", DoorLeaf(HalfSpan, 7.5f, Plank, Iron).Moved(-HalfSpan, 0, 0).Mirrored());
    AddWreckage(gate, {HalfSpan * 2, 6, 1}, Plank, random);
    AddBoxCollider(gate, {-HalfSpan, -1.5f}, {HalfSpan, 1.5f}, 7.5f);
    for (const float side : {-1.0f, 1.0f}) {
        AddBoxCollider(gate, {side * HalfSpan, -2}, {side * (HalfSpan + 2.5f), 2}, 8);
    }
    return gate;
}

/// Its bit is in the lock at the origin, and its bow stands out towards +z.
Mesh Key() {
    const Mesh bow =
        Shapes::Torus(1.7f, 0.42f, 10, 5, Gold) + Shapes::Sphere(0.6f, 6, Gold).Moved(0, 0, 2.2f).Radial(4);
    return Shapes::Spar({0, 0, -0.5f}, {0, 0, 4.4f}, 0.45f, 0.45f, 6, Gold) + bow.Moved(0, 0, 6.2f) +
           Shapes::Box({1.5f, 0.4f, 0.5f}, Gold).Moved(0.8f, 0, 1.0f) +
           Shapes::Box({1.2f, 0.4f, 0.5f}, Gold).Moved(0.7f, 0, 1.9f);
}

/// The tower, wall and crag on the +x side of the passage.
Mesh GateWing(float towerX, const Biome& biome, RandomStream& random) {
    // The hangings go around in eights, and the filter drops those at the front and back, where
    // the lock needs the room. It measures x from the tower's own axis, so it has to run before
    // the tower is moved to its place.
    Mesh tower = RoundFooting(8, biome, random) + RoundBastion(8, 17, biome.masonry) +
                 RoundBastion(4, 3.5f, biome.masonry).Moved(0, 17, 0) + Brazier().Scaled(2.0f).Moved(0, 20.5f, 0) +
                 Hanging(4.5f, Navy).Scaled(1.5f).Moved(0, 15.8f, 7.9f).Radial(8).Filtered([](const Triangle& face) {
                     return std::abs(face.Center().x) > 2.5f;
                 });
    tower += (Shapes::Cylinder(2.6f, 0.8f, 10, Gold) + Shapes::Cylinder(2.0f, 0.9f, 10, Iron))
                 .Rotated(90, 0, 0)
                 .Moved(0, 10, 7.2f);
    return tower.Moved(towerX, 0, 0) + Rampart({32.5f, 11, 6}, biome.masonry).Moved(towerX + 22, -1, 0) +
           Banner(6, Navy).Moved(towerX + 20, 10, 0) +
           Nature::SeaStack(12, 19, biome, random).Moved(towerX + 43, 0, 0) +
           Nature::SeaStack(6, 9, biome, random).Moved(towerX + 36, 0, 9);
}

} // namespace

std::vector<Node> BuildFortParts(const Biome& biome) {
    return {Keep(biome), RoundPart("FortTower", 6, 6.5f, Banner(6, Crimson), biome), Wall(biome), Gate(biome)};
}

Node BuildSeaGate(const Biome& biome) {
    // Towers of radius 8 centred on 22.5 reach in to 14.5 at the foot, so the hinges at 15 are
    // sunk in the stone.
    constexpr float TowerX = PassageHalfWidth + 7.5f;
    constexpr float BerthDistance = 32.0f;
    RandomStream random(4);
    Node gate{biome.name + "SeaGate", GateWing(TowerX, biome, random).Mirrored()};
    for (const float z : {20.0f, 32.0f, 44.0f}) {
        gate.mesh += Buoy(Gold).Moved(13, 0, z).Mirrored();
    }
    const Mesh leaf = DoorLeaf(PassageHalfWidth, 14, Navy, Gold) +
                      Shapes::Torus(1.5f, 0.3f, 10, 4, Gold).Rotated(90, 0, 0).Moved(PassageHalfWidth - 2.8f, 6, 0.7f);
    gate.Add("DoorLeft", leaf, {-PassageHalfWidth, 0, 0});
    // Scaling by -1 turns the leaf over without keeping the first one, as Mirrored would. Both
    // doors keep their hinge on their origin, so a yaw swings them.
    gate.Add("DoorRight", leaf.Scaled({-1, 1, 1}), {PassageHalfWidth, 0, 0});
    // The lock's iron plate starts at z = 7.2 and is 0.9 thick, so 8.1 is its face. The keys'
    // height of 10 is the lock's too.
    gate.Add("Key_0", Key(), {-TowerX, 10, 8.1f});
    gate.Add("Key_1", Key(), {TowerX, 10, 8.1f});
    for (const float side : {-1.0f, 1.0f}) {
        AddRoundCollider(gate, {side * TowerX, 0}, 8.5f, 18);
        AddRoundCollider(gate, {side * (TowerX + 42), 2}, 13, 15);
        AddBoxCollider(gate, {side * TowerX, -3}, {side * (TowerX + 40), 3}, 11);
    }
    gate.Add("ColliderDoors", Slab({0, -4, 0}, {PassageHalfWidth * 2, 16, 2}, Color::Gray));
    // The joints lie along z here, 5 before and behind the berth, since a ship waits in line with
    // the passage. A yaw of 180 heads it for the gate.
    gate.AddMarker("Zone", {0, 0, BerthDistance});
    gate.AddMarker("LeftJoint", {0, 0, BerthDistance - 5});
    gate.AddMarker("RightJoint", {0, 0, BerthDistance + 5});
    gate.AddMarker("SpawnPoint", {0, 0, BerthDistance}, 180);
    gate.AddMarker("CoastlinePoint", {0, 0, 2}, 180);
    for (int index = 0; const float z : {12.0f, -12.0f, -40.0f}) {
        gate.AddMarker(fmt::format("Waypoint_{}", index++), {0, 0, z}, 180);
    }
    return gate;
}

} // namespace Art
