/*
 * Models the loose props from a few shape primitives: plates, lathed profiles, lofts and tubes.
 * The closed and the open chest share one body and one lid, and differ in the lid's turn and the
 * gold. Parts are shaped around a convenient origin first and moved into place last, so the order
 * of the transforms matters throughout. Most colours come from the caller, while the gold and the
 * anchor bring their own.
 */
#include "Tools/Art/Ships/Stores.h"

#include "Engine/Core/RandomStream.h"
#include "Tools/Art/Kit/Shapes.h"
#include "Tools/Art/Ships/Palette.h"

namespace Art::Stores {
namespace {

using namespace Shapes;

constexpr Vector3 ChestSize{1.2f, 0.5f, 0.8f};

/// A side outline of (z, y) points drawn out to the chest's width, with two metal bands round it.
Mesh Banded(const std::vector<Vector2>& outline, Color boards, Color bands) {
    // Slightly larger than the boards, so that it stands proud of them, and lowered to show below
    // as well: round the body, 0 to 0.5 high, the band runs from -0.02 to 0.54.
    const Mesh band = Plate(outline, 0.16f, bands).Scaled({1, 1.12f, 1.07f}).Moved(ChestSize.x * 0.36f, -0.02f, 0);
    return Plate(outline, ChestSize.x, boards) + band.Mirrored();
}

Mesh ChestBody(Color boards, Color bands) {
    const float half = ChestSize.z * 0.5f;
    return Banded({{-half * 0.88f, 0}, {half * 0.88f, 0}, {half, ChestSize.y}, {-half, ChestSize.y}}, boards, bands) +
           Box({0.22f, 0.26f, 0.1f}, bands).Moved(0, ChestSize.y - 0.06f, half + 0.02f);
}

/// Hinged at the origin.
Mesh ChestLid(Color boards, Color bands) {
    const float half = ChestSize.z * 0.5f;
    // Drawn centred on z, then moved forward by half the depth, which puts the back edge on the
    // origin: z runs from 0 to 0.8.
    return Banded({{-half, 0},
                   {half, 0},
                   {half * 0.8f, 0.22f},
                   {half * 0.3f, 0.34f},
                   {-half * 0.3f, 0.34f},
                   {-half * 0.8f, 0.22f}},
                  boards.Shaded(1.12f), bands)
        .Moved(0, 0, half);
}

// The top back edge of the body, at (0, 0.5, -0.4). A lid moved here covers the body exactly.
constexpr Vector3 ChestHinge{0, ChestSize.y, ChestSize.z * -0.5f};

} // namespace

Mesh Barrel(Color staves, Color hoops, int sides) {
    // Eight points give seven rows, numbered from the bottom. The last point lies below the rim,
    // which sinks the upper head by 0.04.
    const std::vector<Vector2> profile{{0, 0},          {0.37f, 0},     {0.46f, 0.22f}, {0.485f, 0.33f},
                                       {0.485f, 0.77f}, {0.46f, 0.88f}, {0.37f, 1.1f},  {0, 1.06f}};
    return Lathe(profile, sides, [&](int row, int column) {
        const bool isHoop = row == 2 || row == 4;
        const bool isHead = row == 0 || row == 6;
        // Every second stave is darker. With an odd number of sides two light ones meet at the
        // seam.
        return isHoop ? hoops : staves.Shaded(isHead ? 1.2f : 1.0f - 0.13f * (column % 2));
    });
}

Mesh Crate(Color boards, Color battens) {
    // One face: a frame and a diagonal round two sunken panels.
    constexpr float Inner = 0.36f;
    constexpr float Brace = 0.1f;
    // Half the diagonal of a square is half its side times the root of two, so these four-sided
    // circles are squares with sides of 1 and 0.72.
    Mesh face = Loft({Circle(0.5f * std::sqrt(2.0f), 4, 0.5f), Circle(Inner * std::sqrt(2.0f), 4, 0.5f)},
                     [&](int, int) { return battens; });
    // The heights are staggered so that no two surfaces coincide: frame 0.5, brace 0.49, boards
    // 0.47.
    face.AddPolygon(Circle(0.5f * std::sqrt(2.0f), 4, 0.47f), boards);
    // The ends run 0.1 past the inner edge in x, and are hidden beneath the frame.
    face.AddQuad({-Inner - Brace, 0.49f, -Inner}, {Inner - Brace, 0.49f, Inner}, {Inner + Brace, 0.49f, Inner},
                 {-Inner + Brace, 0.49f, -Inner}, battens);
    // The first face is the top. The second is tipped over and repeated four times for the sides,
    // then all is raised to stand on the ground.
    return (face + face.Rotated(90, 0, 0).Radial(4)).Moved(0, 0.5f, 0);
}

Mesh Chest(Color boards, Color bands) {
    return ChestBody(boards, bands) + ChestLid(boards, bands).Moved(ChestHinge);
}

Mesh OpenChest(Color boards, Color bands) {
    // The lid turns while its hinge is still at the origin. The heap's radius of 0.52 becomes
    // 0.598 by 0.406, which just fills the chest's half-size of 0.6 by 0.4.
    return ChestBody(boards, bands) + ChestLid(boards, bands).Rotated(-112, 0, 0).Moved(ChestHinge) +
           GoldHeap().Scaled({1.15f, 0.9f, 0.78f}).Moved(0, ChestSize.y, 0);
}

Mesh GoldHeap() {
    // A fixed seed of its own, so the facets are coloured without depending on any caller.
    Engine::RandomStream random(7);
    return Lathe({{0.52f, 0}, {0.4f, 0.17f}, {0.2f, 0.33f}, {0, 0.4f}}, 9, Palette::Gold)
        .Deformed([](Vector3 point) {
            // Scales the height instead of adding to it, so the rim stays on the ground at y = 0.
            return point.WithY(point.y * (0.6f + 0.8f * Math::Noise(point.x * 6.0f + 9.0f, point.z * 6.0f + 9.0f)));
        })
        .PaintedByFace(
            [&](const Triangle&) { return Color::Lerp(Color::Hex(0xF2A516), Color::Hex(0xFFEC80), random.Value()); });
}

Mesh Anchor(int sides) {
    // Only the arm on the +x side is modelled, with its fluke turned across it. Mirrored supplies
    // the other.
    const Mesh fluke = Plate({{-0.2f, -0.12f}, {0.2f, -0.12f}, {0, 0.4f}}, 0.1f, Palette::Iron).Rotated(0, 90, 0);
    const Mesh arm =
        Tube(Arc({0, -2, 0}, {0.6f, -2, 0}, {0.76f, -1.4f, 0}, sides / 2), 0.12f, 0.08f, sides, Palette::Iron) +
        fluke.Rotated(0, 0, -15).Moved(0.76f, -1.4f, 0);
    return arm.Mirrored() + Spar({0, -2.1f, 0}, {0, -0.15f, 0}, 0.12f, 0.09f, sides, Palette::Iron) +
           Box({1.1f, 0.17f, 0.22f}, Palette::Oak).Moved(0, -0.45f, 0) +
           Torus(0.17f, 0.05f, sides + 2, 3, Palette::Iron).Rotated(90, 0, 0);
}

} // namespace Art::Stores
