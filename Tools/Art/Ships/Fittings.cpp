/*
 * Builds the parts fixed onto a bare hull and joins them into a single mesh. BuildFittings walks
 * the ship's design and calls a helper for each kind of part, while HullForm turns a z and a level
 * into a place on the skin, deck or rail. Small parts such as the wheel are modelled around their
 * own origin and moved by BuildFittings; those that depend on the hull's curve place themselves.
 * Parts found on both sides are modelled on the right and completed by Mirrored.
 */
#include "Tools/Art/Ships/Fittings.h"

#include "Tools/Art/Kit/Shapes.h"
#include "Tools/Art/Ships/Palette.h"

namespace Art {
namespace {

using namespace Shapes;

constexpr float MinCabinRise = 0.8f; // Under a lower deck there is no room for windows and a door.

/// A flat rectangle that faces +z, lifted off the surface it is laid on.
Mesh Panel(float width, float height, float lift, Color color) {
    const float x = width * 0.5f;
    const float y = height * 0.5f;
    Mesh panel;
    panel.AddQuad({-x, -y, lift}, {x, -y, lift}, {x, y, lift}, {-x, y, lift}, color);
    return panel;
}

// The inside lies 0.03 in front of the frame, so the frame shows only as a rim, 0.07 wide on each
// side.
Mesh Framed(float width, float height, Color frame, Color inside) {
    constexpr float Border = 0.14f;
    return Panel(width + Border, height + Border, 0.05f, frame) + Panel(width, height, 0.08f, inside);
}

Mesh Window(const Livery& livery) {
    return Framed(0.42f, 0.46f, livery.trim, Palette::Lamplight);
}

Mesh Grating(float size, const Livery& livery) {
    Mesh hatch = Block({size, size}, {size, size}, HatchHeight, livery.spars);
    // A hatch 1.2 across gets 3 holes a row, 0.33 apart, with 0.1 left free at either edge. The
    // holes are dark panels, not openings: turned to face up, their lift becomes a height 0.02
    // above the hatch.
    const int holes = Math::RoundToInt(size * 1.5f) + 1;
    const float pitch = (size - 0.2f) / holes;
    const Mesh hole = Panel(pitch * 0.62f, pitch * 0.62f, HatchHeight + 0.02f, Palette::Tar).Rotated(-90, 0, 0);
    for (int row = 0; row < holes; ++row) {
        for (int column = 0; column < holes; ++column) {
            hatch += hole.Moved((column - (holes - 1) * 0.5f) * pitch, 0, (row - (holes - 1) * 0.5f) * pitch);
        }
    }
    return hatch;
}

Mesh Wheel(const Livery& livery) {
    Mesh wheel = Torus(0.36f, 0.06f, 8, 3, Palette::DarkWood);
    // Each rope crosses the whole wheel, so three of them give six spokes, which reach past the
    // rim as handles.
    for (const float yaw : {0.0f, 60.0f, 120.0f}) {
        wheel += Rope(Vector3::FromYaw(yaw) * 0.55f, Vector3::FromYaw(yaw) * -0.55f, 0.045f, Palette::Pine);
    }
    return wheel.Rotated(90, 0, 0).Moved(0, 0.72f, -0.18f) + Block({0.34f, 0.3f}, {0.2f, 0.2f}, 0.85f, livery.spars);
}

Mesh Lantern(const Livery& livery) {
    return Lathe({{0.05f, 0}, {0.05f, 0.25f}, {0.16f, 0.33f}, {0.24f, 0.75f}, {0.29f, 0.75f}, {0, 1.02f}}, 5,
                 [&](int row, int) { return row == 2 ? Palette::Lamplight : livery.trim; });
}

/// Descends towards +z from the edge of a deck at the origin.
Mesh Stairs(float height, const Livery& livery) {
    constexpr float Tread = 0.22f;
    // The drop from the lowest tread to the deck needs no step of its own. A height of 1.2 gives 3
    // steps and 4 equal drops of 0.3.
    const int steps = std::max(1, Math::RoundToInt(height / 0.3f) - 1);
    std::vector<Vector2> outline{{steps * Tread, -height}, {0, -height}};
    for (int step = 0; step < steps; ++step) {
        const float y = -height * (step + 1) / (steps + 1);
        outline.insert(outline.end(), {{step * Tread, y}, {(step + 1) * Tread, y}});
    }
    return Plate(outline, 0.6f, livery.deck).PaintedByFace([&](const Triangle& face) {
        return face.corners[0].normal.y > 0.5f ? livery.deck.Shaded(1.05f) : livery.spars.Shaded(0.8f);
    });
}

Mesh Railing(float halfWidth, const Livery& livery) {
    constexpr float Height = HullForm::BulwarkHeight;
    Mesh railing = Beam({-halfWidth, Height, 0}, {halfWidth, Height, 0}, 0.18f, 0.1f, livery.trim);
    const int gaps = std::max(2, Math::RoundToInt(halfWidth * 4.0f));
    for (int post = 0; post <= gaps; ++post) {
        const float x = Math::Lerp(-halfWidth, halfWidth, static_cast<float>(post) / gaps) * 0.94f;
        railing += Rope({x, 0, 0}, {x, Height, 0}, 0.07f, livery.trim.Shaded(0.85f));
    }
    return railing;
}

/// Where one deck steps down to the next: a railing, stairs on both sides and a door between them.
Mesh DeckBreak(const HullForm& form, const Livery& livery, const Deck& aft, const Deck& fore) {
    // The group is modelled with the higher deck behind the origin and the lower one ahead. If the
    // fore deck is the higher, it is turned half round, which works because it is symmetrical in
    // x.
    const float drop = std::abs(aft.rise - fore.rise);
    const Vector3 edge = form.Skin(aft.to, form.Design().freeboard + std::max(aft.rise, fore.rise));
    // The stairs are 0.6 wide, so a railing that stops 0.35 short of their middle leaves a gap of
    // 0.05.
    const float stairsX = edge.x - 0.6f;
    Mesh parts =
        Railing(stairsX - 0.35f, livery).Moved(0, 0, -0.08f) + Stairs(drop, livery).Moved(stairsX, 0, 0).Mirrored();
    // A drop of 1.2 gives a door 0.9 high, from 0.27 to 1.17 below the upper deck.
    if (drop >= MinCabinRise) {
        parts += Framed(0.55f, drop * 0.75f, livery.trim, Palette::DarkWood).Moved(0, -drop * 0.6f, 0.04f);
    }
    return parts.Placed({0, edge.y, edge.z}, aft.rise > fore.rise ? 0.0f : 180.0f);
}

Mesh GunPorts(const HullForm& form, const Livery& livery) {
    const ShipDesign& design = form.Design();
    const Mesh shut = Framed(0.5f, 0.46f, livery.trim, Palette::Hollow);
    // The lid is pushed forward before it is tilted, so that it swings about its back edge, and is
    // then raised to just above the frame.
    const Mesh lid = Box({0.8f, 0.07f, 0.42f}, livery.trim).Moved(0, 0, 0.2f).Rotated(-25, 0, 0).Moved(0, 0.42f, 0);
    const Mesh open = Framed(0.72f, 0.66f, livery.trim, Palette::Hollow) + lid;
    Mesh ports;
    for (const float level : design.gunDecks) {
        for (const float z : design.ports) {
            // A port opens only on the last gun deck listed, and only where lowerGuns holds
            // exactly the same z; a value that is merely close leaves it shut.
            const bool isArmed = level == design.gunDecks.back() && std::ranges::count(design.lowerGuns, z) > 0;
            ports += form.OnSkin(isArmed ? open : shut, z, level);
        }
    }
    return ports.Mirrored();
}

/// Rows of windows across the stern and round its corners, one for each storey of the cabin.
Mesh CabinWindows(const HullForm& form, const Livery& livery) {
    constexpr float Storey = 1.1f;
    constexpr float Pitch = 0.75f;
    const float lowest = form.Design().freeboard * 0.8f;
    Mesh windows;
    // With a freeboard of 2 and a stern deck raised by 1.5, rows lie at 3.25 and 2.15; the next,
    // at 1.05, falls below the limit of 1.6.
    for (float level = form.DeckLevel(form.Stern()) - 0.25f; level > lowest; level -= Storey) {
        const float halfWidth = form.Skin(form.Stern(), level).x;
        // A stern 3 wide takes 3 windows, spread evenly about the middle. One that is too narrow
        // for a window still gets the ledge below.
        const int count = Math::FloorToInt((halfWidth * 2.0f - 0.3f) / Pitch);
        for (int index = 0; index < count; ++index) {
            windows += form.OnTransom(Window(livery), (index - (count - 1) * 0.5f) * Pitch, level);
        }
        windows += form.OnTransom(Box({halfWidth * 2.0f + 0.2f, 0.12f, 0.5f}, livery.trim), 0, level - 0.42f);
        for (const float z : {0.8f, 0.8f + Pitch}) {
            windows += form.OnSkin(Window(livery), form.Stern() + z, level).Mirrored();
        }
    }
    return windows;
}

/// The tapering platform that juts from the bow of a large ship.
Mesh Beak(const HullForm& form, const Livery& livery) {
    const ShipDesign& design = form.Design();
    const Vector3 root = form.Skin(form.Bow() * 0.9f, design.freeboard - 0.3f);
    const Vector3 tip{0.22f, root.y + 0.35f, form.Bow() + design.beak};
    Mesh side = Beam(root + Vector3::Up * 0.3f, tip + Vector3::Up * 0.1f, 0.18f, 0.16f, livery.trim);
    const Vector3 forefoot = form.Skin(form.Bow() * 0.97f, design.freeboard * 0.35f);
    side.AddQuad(forefoot, root, tip, {0, tip.y - 0.4f, tip.z}, livery.strake);
    side.AddQuad(root, {0, root.y, root.z}, {0, tip.y, tip.z}, tip, livery.deck.Shaded(0.8f));
    return side.Mirrored();
}

} // namespace

Mesh BuildFittings(const HullForm& form, const Livery& livery) {
    const ShipDesign& design = form.Design();
    Mesh fittings = GunPorts(form, livery);
    fittings += Lantern(livery).Scaled(design.DetailScale()).Moved(form.Rail(form.Stern())).Mirrored();
    for (const Hatch& hatch : design.hatches) {
        fittings += Grating(hatch.size, livery).Moved(form.OnDeck(0, hatch.z));
    }
    // Decks are listed from stern to bow. Each is paired with the one aft of it, so a ship with a
    // single deck has no break.
    for (size_t index = 1; index < design.decks.size(); ++index) {
        fittings += DeckBreak(form, livery, design.decks[index - 1], design.decks[index]);
    }
    if (design.wheel) {
        fittings += Wheel(livery).Moved(form.OnDeck(0, *design.wheel));
    }
    if (design.decks.front().rise > 0.0f) {
        fittings += CabinWindows(form, livery);
    }
    if (design.beak > 0.0f) {
        fittings += Beak(form, livery);
    }
    return fittings;
}

} // namespace Art
