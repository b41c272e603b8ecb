/*
 * Builds the decoration that a livery asks for, as one mesh in the ship's coordinates.
 * BuildOrnament picks a builder by the livery's ornament. The builder models its pieces around the
 * origin and hands them to AsFigurehead, OnHatches or AlongSides, which find the places on the
 * hull, or asks HullForm for a place itself. The side pieces give way to the guns, so a change to
 * the design's gun positions also changes how many of them appear.
 */
#include "Tools/Art/Ships/Ornaments.h"

#include "Tools/Art/Kit/Shapes.h"
#include "Tools/Art/Ships/Fittings.h"
#include "Tools/Art/Ships/Palette.h"
#include "Tools/Art/Ships/Stores.h"

namespace Art {
namespace {

using namespace Shapes;

/// Sets a figure that faces +z at the head of the ship, under the bowsprit.
Mesh AsFigurehead(const Mesh& figure, const HullForm& form) {
    const ShipDesign& design = form.Design();
    const Vector3 stem = form.Skin(form.Bow(), design.freeboard - 0.35f);
    // Scaling comes before the move, so offsets inside a figure grow with it, while the beak's
    // length is added in full.
    return figure.Scaled(design.DetailScale()).Moved(stem + Vector3::Forward * design.beak);
}

/// Stands a load made for a hatch one unit across on every hatch.
Mesh OnHatches(const Mesh& load, const HullForm& form) {
    Mesh loads;
    float yaw = 0.0f;
    for (const Hatch& hatch : form.Design().hatches) {
        loads += load.Scaled(hatch.size).Placed(form.OnDeck(0, hatch.z) + Vector3::Up * HatchHeight, yaw);
        yaw += 90.0f;
    }
    return loads;
}

/// Repeats a piece that faces +z along both sides at a depth below the rail, leaving room for the cannons.
Mesh AlongSides(const Mesh& piece, const HullForm& form, float from, float to, float pitch, float depth) {
    constexpr float GunClearance = 0.62f;
    Mesh side;
    for (float z = from; z <= to; z += pitch) {
        // A gun at z = 1 drops the pieces between 0.38 and 1.62, and the others keep their places.
        // The pitch must be above 0, or the loop would not advance.
        const auto isInTheWay = [z](float gun) { return std::abs(gun - z) < GunClearance; };
        if (std::ranges::none_of(form.Design().sideGuns, isInTheWay)) {
            // The depth is taken from the rail of the deck at z, so a row steps up and down with
            // the decks.
            side += form.OnSkin(piece, z, form.DeckLevel(z) + HullForm::BulwarkHeight - depth);
        }
    }
    return side.Mirrored();
}

Mesh BowAnchors(const HullForm& form) {
    // Moved after scaling, so the anchor stands 0.16 off the skin at any detail scale.
    const Mesh anchor = Stores::Anchor(4).Scaled(0.55f * form.Design().DetailScale()).Moved(0, 0, 0.16f);
    const float z = form.Bow() * 0.74f;
    return form.OnSkin(anchor, z, form.DeckLevel(z) + 0.25f).Mirrored();
}

Mesh Raven(const HullForm& form, const Livery& livery) {
    const Mesh wing = Extrusion({{0, 0.45f},
                                 {0.75f, 0.4f},
                                 {1.55f, -0.55f},
                                 {1.05f, -0.35f},
                                 {1.15f, -0.85f},
                                 {0.7f, -0.45f},
                                 {0.7f, -0.9f},
                                 {0, -0.3f}},
                                0.1f, livery.trim);
    const Mesh body =
        Lathe({{0, -0.7f}, {0.33f, 0}, {0.2f, 0.55f}, {0.24f, 0.8f}, {0.12f, 1.0f}, {0, 1.45f}}, 6, livery.trim);
    // The body is modelled upright, and 80 degrees lay it almost flat, pointing forward and a
    // little up. The wings are not tipped with it and stay spread across the ship.
    const Mesh bird = body.Smoothed().Rotated(80, 0, 0) + wing.Rotated(0, 0, 18).Moved(0.1f, 0, 0).Mirrored();
    return AsFigurehead(bird.Moved(0, -0.05f, 0.45f), form) + BowAnchors(form);
}

Mesh Skull(const HullForm& form) {
    const Mesh socket = Sphere(0.21f, 5, Palette::Hollow).Moved(0.27f, 0.08f, 0.48f);
    const Mesh tooth = Block({0.1f, 0.12f}, {0.15f, 0.16f}, 0.24f, Palette::Bone).Moved(0, -0.78f, 0.45f);
    const Mesh horn =
        Tube(Arc({0.45f, 0.25f, 0}, {1.5f, 0.25f, -0.2f}, {1.3f, 0.75f, 0.95f}, 4), 0.24f, 0.02f, 5, Palette::Bone);
    // One tooth stands in the middle and a mirrored pair beside it, which makes three. Pieces on
    // the centreline stay out of Mirrored, which would double them.
    const Mesh skull = Sphere(0.66f, 8, Palette::Bone).Smoothed() +
                       Block({0.6f, 0.55f}, {0.85f, 0.75f}, 0.4f, Palette::Bone).Moved(0, -0.56f, 0.24f) +
                       Block({0.18f, 0.1f}, {0, 0.1f}, 0.2f, Palette::Hollow).Moved(0, -0.32f, 0.6f) + tooth +
                       (socket + horn.Smoothed(80.0f) + tooth.Moved(0.2f, 0, 0)).Mirrored();
    const Mesh rib =
        Tube(Arc({0, -0.7f, -0.05f}, {0, -0.4f, 0.75f}, {0, 0.55f, 0.55f}, 3), 0.16f, 0.02f, 4, Palette::Bone);
    const float scale = form.Design().DetailScale();
    // The pitch is scaled along with the ribs, so that their spacing stays in proportion. The two
    // runs leave the middle of the ship bare.
    return AsFigurehead(skull.Scaled(1.4f).Rotated(-28, 0, 0).Moved(0, -0.2f, 0.85f), form) +
           AlongSides(rib.Scaled(scale), form, form.Bow() * 0.5f, form.Bow() * 0.86f, 0.85f * scale, 0.3f) +
           AlongSides(rib.Scaled(scale), form, form.Stern() + 2.2f, form.Stern() * 0.3f, 0.85f * scale, 0.0f);
}

Mesh Cargo(const HullForm& form, const Livery& livery) {
    const Mesh barrel = Stores::Barrel(Palette::Oak, Palette::Iron, 6);
    const Mesh bale = Block({1, 1}, {0.8f, 0.85f}, 0.7f, livery.trim) +
                      Block({0.16f, 1.04f}, {0.16f, 0.89f}, 0.73f, Palette::DarkWood);
    // Fits a hatch one unit across and stands on y = 0. The smaller crate rests on the larger, so
    // its height of 0.52 has to follow the scale of the one below.
    const Mesh load = Stores::Crate(Palette::Pine, Palette::Oak).Scaled(0.52f).Moved(-0.22f, 0, -0.24f) +
                      Stores::Crate(livery.strake, Palette::Pine).Scaled(0.38f).Placed({-0.18f, 0.52f, -0.2f}, 25) +
                      bale.Scaled(0.48f).Placed({-0.2f, 0, 0.28f}, 80) + barrel.Scaled(0.46f).Moved(0.28f, 0, 0.24f) +
                      bale.Painted(Palette::Crimson).Scaled(0.42f).Moved(0.28f, 0, -0.24f);
    const float scale = form.Design().DetailScale();
    const Mesh slung = barrel.Moved(0, -0.6f, 0.45f).Scaled(0.85f * scale);
    const float aftmost = form.Stern() * 0.68f;
    // At scale 1, a run of 1.8 with a pitch of 0.86 holds three barrels a side, at 0, 0.86 and
    // 1.72, less those that guns displace.
    return OnHatches(load, form) + AlongSides(slung, form, aftmost, aftmost + 1.8f * scale, 0.86f * scale, 0.35f);
}

Mesh Treasure(const HullForm& form, const Livery& livery) {
    const Mesh load = Stores::GoldHeap().Scaled(1.25f) +
                      Stores::OpenChest(livery.wale, Palette::Gold).Scaled(0.42f).Placed({0.1f, 0.25f, -0.2f}, 20);
    // A sunburst fans out flat behind the stern, below the muzzles of the stern guns.
    Mesh sun = Sphere(0.55f, 6, livery.wale).Scaled({1, 0.5f, 1});
    // Seven rays lie 26 degrees apart, from -78 to 78. The long ones are -2, 0 and 2; an odd
    // negative ray has a remainder of -1, which still selects the short reach.
    for (int ray = -3; ray <= 3; ++ray) {
        const float reach = ray % 2 == 0 ? 2.0f : 1.5f;
        const Mesh blade = Lathe({{0, 0}, {0.3f, reach * 0.55f}, {0, reach}}, 4, Palette::Gold).Rotated(0, 45, 0);
        sun += blade.Scaled({1, 1, 0.45f}).Rotated(-80, ray * 26.0f, 0);
    }
    const Vector3 corner = form.Rail(form.Stern());
    const Mesh point = Cone(0.14f, 0, 0.55f, 4, Palette::Gold).Rotated(18, 0, 0).Moved(0, 0.3f, 0.45f);
    const Mesh crown = Lathe({{0, -0.5f}, {0.45f, 0}, {0.55f, 0.35f}, {0.42f, 0.35f}, {0, 0.6f}}, 6,
                             [&](int row, int) { return row == 3 ? livery.wale : Palette::Gold; }) +
                       point.Radial(6);
    // The sun widens with the stern: a half-width of 1.5 at the rail gives a scale of 0.98.
    return OnHatches(load, form) + sun.Scaled(0.35f + corner.x * 0.42f).Moved(0, corner.y - 0.3f, corner.z) +
           AsFigurehead(crown.Rotated(35, 0, 0).Moved(0, -0.2f, 0.6f), form);
}

Mesh Bridges(const HullForm& form, const Livery& livery) {
    constexpr int Boards = 5;
    constexpr float BoardPitch = 0.48f;
    // Five boards of 0.48 reach 2.4. They are laid along +z from an origin at the inner end, which
    // is later put on the rail, so that the raised bridge tilts about it.
    constexpr float Reach = Boards * BoardPitch;
    Mesh bridge;
    for (int board = 0; board < Boards; ++board) {
        const Color color = board % 2 == 0 ? livery.strake.Shaded(1.2f) : Palette::Pine;
        bridge += Box({1.1f, 0.1f, BoardPitch}, color).Moved(0, 0, (board + 0.5f) * BoardPitch);
    }
    const Mesh claw = Tube(Arc({0.5f, 0, Reach}, {0.5f, 0.1f, Reach + 0.8f}, {0.5f, -0.75f, Reach + 0.8f}, 3), 0.15f,
                           0.02f, 4, Palette::Steel);
    bridge += (claw + Beam({0.55f, 0.05f, 0}, {0.55f, 0.05f, Reach}, 0.14f, 0.2f, livery.wale)).Mirrored();

    const float scale = form.Design().DetailScale();
    const Mesh raised = bridge.Scaled(scale).Rotated(-40, 100, 0).Moved(form.Rail(form.Stern() * 0.7f));
    const Mesh shield = Lathe({{0.4f, 0}, {0.14f, 0.1f}, {0, 0.24f}}, 6, [&](int row, int column) {
        // The two colours alternate by column, which comes out evenly all round only with an even
        // number of sides.
        return row == 1 ? Palette::Steel : (column % 2 == 0 ? livery.strake.Shaded(1.25f) : Palette::Bone);
    });
    const Mesh blade =
        Tube(Arc({0.1f, 0, -0.3f}, {1.5f, 0, 0}, {0.7f, 0.1f, 1.6f}, 3), 0.24f, 0.02f, 4, Palette::Steel);
    return raised.Mirrored() + AsFigurehead(blade.Scaled(1.5f).Mirrored(), form) +
           AlongSides(shield.Rotated(62, 0, 0).Moved(0, 0, 0.16f), form, form.Stern() * 0.55f, form.Bow() * 0.88f, 0.8f,
                      0.12f);
}

Mesh Ram(const HullForm& form, const Livery& livery) {
    const ShipDesign& design = form.Design();
    const float scale = design.DetailScale();
    const Vector3 shoulder = form.Skin(form.Bow() * 0.72f, 0.6f);
    const float tip = form.Bow() + design.beak + 3.6f * scale;
    const auto section = [&](float z, float halfWidth, float height) {
        return Points{{0, height, z}, {-halfWidth, 0.45f, z}, {0, -0.6f, z}, {halfWidth, 0.45f, z}};
    };
    // With the bow at 10, no beak and a scale of 1, the tip lies at 13.6 and the neck at 11.51.
    // The section after the neck steps back by 0.25 as it widens, so the head overhangs like a
    // barb.
    const float neck = Math::Lerp(form.Bow(), tip, 0.42f);
    // Sections run from the shoulder to the tip and have four points each, so the tip repeats one
    // point four times. Six sections make five bands, one for each of the colours below; a section
    // added here needs a colour there.
    const std::vector<Points> sections{section(shoulder.z - 0.6f, shoulder.x * 0.9f, design.freeboard * 0.8f),
                                       section(shoulder.z + 0.5f, shoulder.x + 0.5f * scale, design.freeboard),
                                       section(form.Bow() + 0.2f, 1.1f * scale, design.freeboard * 0.9f),
                                       section(neck, 0.7f * scale, 1.15f * scale),
                                       section(neck - 0.25f, 1.45f * scale, 1.5f * scale),
                                       Points(4, Vector3{0, 0.6f, tip})};
    const std::array colors{Palette::Iron, Palette::Steel.Shaded(0.7f), livery.strake, Palette::Iron, Palette::Steel};
    const Mesh spike = Cone(0.24f, 0, 1.0f, 4, Palette::Steel).Rotated(90, -25, 0).Scaled(scale);
    return Loft(sections, [&](int row, int) { return colors[row]; }) +
           AlongSides(spike, form, form.Stern() * 0.7f, form.Bow() * 0.88f, 0.95f, 0.35f);
}

} // namespace

// An ornament without a case gives an empty mesh, so the ship simply goes undecorated.
Mesh BuildOrnament(const HullForm& form, const Livery& livery) {
    switch (livery.ornament) {
    case Ornament::Raven:
        return Raven(form, livery);
    case Ornament::Skull:
        return Skull(form);
    case Ornament::Cargo:
        return Cargo(form, livery);
    case Ornament::Treasure:
        return Treasure(form, livery);
    case Ornament::Bridges:
        return Bridges(form, livery);
    case Ornament::Ram:
        return Ram(form, livery);
    }
    return {};
}

} // namespace Art
