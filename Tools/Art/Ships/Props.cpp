/*
 * Builds the meshes of shots, floating pickups, the buoy and the anchor from lathed, spherical and
 * boxy shapes, and wraps each in a named node. Small builders model one thing each; BuildProps
 * gathers them with ready-made pieces from Stores and sends each through Prop, or through Pickup
 * if it floats as loot. Pickup poses and enlarges its mesh before handing it to Prop, so the
 * shapes themselves are modelled upright and at a smaller size. Random colours come from fixed
 * seeds, which keeps the result the same from run to run.
 */
#include "Tools/Art/Ships/Props.h"

#include "Engine/Core/RandomStream.h"
#include "Tools/Art/Kit/Shapes.h"
#include "Tools/Art/Ships/Palette.h"
#include "Tools/Art/Ships/Stores.h"

namespace Art {
namespace {

using namespace Shapes;

constexpr float PickupScale = 1.9f; // Far larger than life, to be seen from the sea camera.
constexpr Color Flame = Color::Hex(0xFF5A14);
constexpr Color Spark = Color::Hex(0xFFE27A);

Node Prop(std::string name, Mesh mesh) {
    Node prop{std::move(name)};
    prop.Add("Body", std::move(mesh));
    return prop;
}

/// Settles something that stands on y = 0 into the water, a little askew.
Node Pickup(std::string_view kind, const Mesh& mesh) {
    // Scaling comes last and works from the origin, so the water stays at y = 0 while the sinkage
    // grows with the mesh: 0.18 becomes about 0.34 units.
    return Prop(fmt::format("Pickup_{}", kind), mesh.Rotated(7, 160, -6).Moved(0, -0.18f, 0).Scaled(PickupScale));
}

Mesh Ball(Color color) {
    return Sphere(0.5f, 8, color).Smoothed();
}

Mesh FireBall() {
    Engine::RandomStream random(5);
    // The radius of 0.5 in Ball makes the shot one unit across.
    return Ball(Flame)
        .PaintedByFace([&](const Triangle&) { return Color::Lerp(Flame, Spark, random.Value()); })
        .WithMaterial(Material::Glow);
}

Mesh Bomb() {
    return Ball(Color::Hex(0x2A2630)) + Torus(0.47f, 0.08f, 8, 3, Palette::Crimson) +
           Cone(0.16f, 0.1f, 0.22f, 5, Palette::Gold).Moved(0, 0.44f, 0) + Sphere(0.13f, 4, Spark).Moved(0, 0.72f, 0);
}

Mesh Gem() {
    const std::array facets{Color::Hex(0xD42473), Color::Hex(0xFF5FA4), Color::Hex(0xFFC2DE)};
    // Four profile points make three bands, one for each entry in facets, so a further point needs
    // a further colour. Row 2 is the flat top and keeps one tone, while the sides alternate light
    // and dark by column.
    return Lathe({{0, 0.1f}, {0.62f, 0.8f}, {0.36f, 1.1f}, {0, 1.1f}}, 8,
                 [&](int row, int column) {
                     return row == 2 ? facets[row] : facets[row].Shaded(column % 2 == 0 ? 1.0f : 0.78f);
                 })
        .WithMaterial(Material::Glow);
}

/// Without a lid, so that what it holds shows from above.
Mesh OpenCrate(Color boards, Color battens, const Mesh& contents) {
    // The lift equals the vertical scale, so contents modelled from y = 0 start level with the top
    // of a crate one unit tall.
    return Stores::Crate(boards, battens).Scaled({1.1f, 0.75f, 1.1f}) + contents.Moved(0, 0.75f, 0);
}

Mesh Ingots() {
    const Mesh ingot = Block({0.27f, 0.8f}, {0.18f, 0.7f}, 0.16f, Palette::Gold);
    const Mesh bright = ingot.Painted(Color::Hex(0xFFE066));
    return ingot + ingot.Moved(0.3f, 0, 0).Mirrored() + bright.Moved(0.16f, 0.16f, 0).Mirrored().Rotated(0, 90, 0);
}

Mesh OreLumps() {
    Engine::RandomStream random(11);
    const Mesh lump = Sphere(0.26f, 5, Color::Gray).Rotated(30, 0, 20);
    // Painting follows the joining of the lumps, so each gets its own scatter of ore instead of
    // repeating one pattern five times.
    return (lump.Moved(0.27f, 0.03f, 0).Radial(5) + lump.Moved(0, 0.24f, 0)).PaintedByFace([&](const Triangle&) {
        return random.Value() < 0.25f ? Color::Hex(0xF08A3C) : Color::Hex(0x77839A).Shaded(random.Range(0.7f, 1.15f));
    });
}

Mesh Buoy() {
    // Halving the column gives stripes two columns wide: 0 and 1 are red, 2 and 3 bone. The column
    // count must stay a multiple of 4, or two stripes of one colour meet at the seam.
    const Mesh body = Lathe({{0, -0.9f}, {1.3f, -0.3f}, {1.5f, 0.35f}, {1.15f, 0.85f}, {0, 0.95f}}, 12,
                            [](int, int column) { return column / 2 % 2 == 0 ? Color::Hex(0xE8382E) : Palette::Bone; });
    const Mesh leg = Beam({0, 0.8f, 0.85f}, {0, 3.0f, 0.28f}, 0.17f, 0.17f, Palette::Iron);
    const Mesh bell = Lathe({{0, 1.6f}, {0.42f, 1.5f}, {0.26f, 1.8f}, {0.2f, 2.2f}, {0, 2.35f}}, 8, Palette::Gold);
    // Only the body and bell are smoothed, and the glow applies to the lamp cone alone.
    return (body + bell).Smoothed() + leg.Radial(4) + Cylinder(0.55f, 0.15f, 8, Palette::Iron).Moved(0, 2.95f, 0) +
           Cone(0.36f, 0.46f, 0.7f, 8, Spark).Moved(0, 3.1f, 0).WithMaterial(Material::Glow) +
           Cone(0.56f, 0, 0.5f, 8, Color::Hex(0xE8382E)).Moved(0, 3.8f, 0);
}

} // namespace

std::vector<Node> BuildProps() {
    using namespace Palette;
    using namespace Stores;
    const Color mahogany = Color::Hex(0x8E2B24);
    return {Prop("Projectile_Default", Ball(Color::Hex(0x24272E))),
            Prop("Projectile_Fire", FireBall()),
            Prop("Projectile_Mortar", Bomb()),
            Pickup("Barrel",
                   Barrel(Color::Hex(0xBE7C3E), Iron, 10).Moved(0, -0.55f, 0).Rotated(0, 0, 72).Moved(0, 0.36f, 0)),
            Pickup("Chest", Chest(Oak, Steel)),
            Pickup("Gem", Gem()),
            Pickup("Crate", Crate(Pine, Oak).Scaled(0.95f)),
            Pickup("BarrelGold", Barrel(mahogany, Gold, 10) + GoldHeap().Scaled(0.78f).Moved(0, 1.07f, 0)),
            Pickup("ChestGold", OpenChest(mahogany, Gold).Scaled(1.15f)),
            Pickup("CrateGold", OpenCrate(mahogany, Pine, Ingots())),
            Pickup("CrateOre", OpenCrate(Oak, Iron, OreLumps())),
            Prop("Buoy", Buoy()),
            Prop("Anchor", Anchor(6).Smoothed())};
}

} // namespace Art
