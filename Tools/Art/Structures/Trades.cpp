/*
 * Builds the black market, forge, tavern and mine. Each begins with the same landing, which brings
 * the deck, its collider and the "Zone" marker, and then adds to that node's mesh. What stands on
 * the deck is laid out from a floor of 0 and raised by DeckHeight in one go, while what stands on
 * the meadow is placed at Ground. Parts that have to move or change are children with an origin of
 * their own: the hammer, the cart and its ore, the boxes, and the mine's two states.
 */
#include "Tools/Art/Structures/Trades.h"

#include "Tools/Art/Kit/Shapes.h"
#include "Tools/Art/Land/IslandShape.h"
#include "Tools/Art/Land/LandColliders.h"
#include "Tools/Art/Land/Nature.h"
#include "Tools/Art/Structures/Fittings.h"

namespace Art {

using namespace Fittings;

namespace {

constexpr float Ground = IslandShape::GroundHeight;
constexpr float LandingEnd = 5.0f;
constexpr float CartRun = 11.0f;
constexpr Color Plum = Color::Hex(0x7A3FA0);
constexpr Color Slate = Color::Hex(0x5A6878);
constexpr Color Ore = Color::Hex(0xD9773C);

/// The start of every trade: a deck from the meadow out over the water.
Node Landing(std::string name, float width) {
    // The deck always starts at z = -5 and ends at LandingEnd: its length is the sum of the two
    // and its middle half their difference. With an end of 7 it would be 12 long, centred on 1.
    Node model{std::move(name), Pier({width, LandingEnd + 5}).Moved(0, 0, (LandingEnd - 5) * 0.5f)};
    AddBoxCollider(model, {-width * 0.5f, -2}, {width * 0.5f, LandingEnd}, 4);
    model.AddMarker("Zone", {0, 0, LandingEnd + 7});
    return model;
}

Mesh Skull() {
    const Mesh socket = Shapes::Sphere(0.3f, 6, Soot).Moved(0.36f, 0.05f, 0.68f);
    return Shapes::Sphere(0.95f, 8, Canvas) + Slab({0, -1.15f, 0.3f}, {0.9f, 0.6f, 0.8f}, Canvas) + socket.Mirrored() +
           Shapes::Spar({-1.6f, -1.5f, -0.2f}, {1.6f, 0.7f, -0.2f}, 0.2f, 0.2f, 5, Canvas).Mirrored();
}

/// A wreck, turned keel up to make a roof.
Mesh HullShed() {
    std::vector<Shapes::Points> strakes;
    // Eleven lines run from bow to stern, fanned over half a circle from the ground on +x to the
    // ground on -x. A frame gives z and the share of the full width there. The height takes the
    // root of that share and so falls off more slowly: at a share of 0.5 the hull is half as wide
    // but still 3.9 high. The last share of 0 closes the stern to a point.
    for (int strake = 0; strake <= 10; ++strake) {
        const float angle = Math::Pi * static_cast<float>(strake) / 10.0f;
        Shapes::Points& line = strakes.emplace_back();
        for (const Vector2 frame :
             {Vector2{4, 0.95f}, Vector2{1, 1}, Vector2{-2.5f, 0.85f}, Vector2{-5, 0.5f}, Vector2{-6.5f, 0}}) {
            line.push_back({4.6f * frame.y * std::cos(angle), 5.5f * std::sqrt(frame.y) * std::sin(angle), frame.x});
        }
    }
    // Eleven lines leave ten rows, 0 to 9, so rows 2 and 7 are the same stripe on either side.
    const Mesh hull = Shapes::Sheet(
        strakes, [](int row, int) { return row == 2 || row == 7 ? Plum : Weathered(Timber.Shaded(1.15f), row); });
    Shapes::Points bulkhead;
    // The front wall takes the first point of every line, 0.3 further in, at z = 3.7. It fits the
    // hull whatever the frames are, as long as the first one is the front. The door and windows
    // sit just before it.
    for (const Shapes::Points& line : strakes) {
        bulkhead.push_back(line.front() + Vector3::Back * 0.3f);
    }
    Mesh front;
    front.AddPolygon(bulkhead, Plank.Shaded(0.8f));
    return (hull + front).TwoSided() + Shapes::Beam({0, 5.5f, 4.5f}, {0, 5.4f, -2.6f}, 0.5f, 0.7f, Soot) +
           Door().Scaled(1.3f).Moved(0, 0, 3.8f) + Window().Moved(2.5f, 1.8f, 3.75f).Mirrored() +
           Skull().Scaled(1.25f).Rotated(-25, 0, 0).Moved(0, 5.6f, 4.3f);
}

Mesh Treasure() {
    return Shapes::Lathe({{1.5f, 0.0f}, {0.8f, 0.55f}, {0.0f, 0.9f}}, 7, Gold) +
           Slab({1.9f, 0, 0}, {1.7f, 0.9f, 1.1f}, Crimson) + Slab({1.9f, 0.9f, 0}, {1.4f, 0.15f, 0.85f}, Gold) +
           Slab({1.9f, 0.9f, -0.6f}, {1.7f, 1.0f, 0.25f}, Timber);
}

Mesh Anvil() {
    return Shapes::Cylinder(1.3f, 0.8f, 7, Timber) +
           Shapes::Block({1.8f, 1.3f}, {0.9f, 0.7f}, 0.6f, Iron).Moved(0, 0.8f, 0) +
           Shapes::Block({1.2f, 0.8f}, {2.6f, 1.4f}, 0.7f, Slate).Moved(0, 1.4f, 0) +
           Shapes::Spar({1.2f, 1.8f, 0}, {2.6f, 2.0f, 0}, 0.42f, 0.05f, 5, Slate) +
           Slab({0, 2.1f, 0.1f}, {2.0f, 0.16f, 0.5f}, Flame).WithMaterial(Material::Glow);
}

Mesh Furnace() {
    const Color brick = Color::Hex(0xB5634A);
    // The mouth of the fire is a door, stretched and then coloured by height, from lamplight at
    // the foot to flame at 2.0. It is painted after it is scaled, so the 2.0 is a height in the
    // finished mesh.
    const Mesh fire = Door().Scaled({2.0f, 1.25f, 1}).Painted([](const Vertex& vertex) {
        return Color::Lerp(Lamplight, Flame, vertex.position.y / 2.0f);
    });
    // The stages stack up: 4.2, then 6.8, then 12.8, with a radius of 1.7 where the two round ones
    // meet. The glowing pieces are put together first so that they share one material. The metal
    // in the trough is 0.36 high against the iron's 0.3, so it shows on top.
    return Masonry({7, 4.2f, 6}, Stone) + RoundMasonry(3.0f, 1.7f, 2.6f, brick).Moved(0, 4.2f, 0) +
           RoundMasonry(1.7f, 1.4f, 6, brick).Moved(0, 6.8f, 0) +
           Shapes::Torus(1.4f, 0.4f, 10, 4, Iron).Moved(0, 12.9f, 0) +
           (fire.Moved(0, 0.3f, 3.05f) + Shapes::Cylinder(1.2f, 0.1f, 8, Flame).Moved(0, 12.85f, 0) +
            Slab({0, 0, 4.2f}, {1.0f, 0.36f, 2.6f}, Flame))
               .WithMaterial(Material::Glow) +
           Slab({0, 0, 4.3f}, {1.8f, 0.3f, 3.0f}, Iron);
}

Mesh Ingots() {
    const Mesh ingot = Shapes::Block({0.8f, 1.8f}, {0.55f, 1.5f}, 0.45f, Color::Hex(0xC9D6E2));
    // Three layers, each 0.45 high: two side by side, two across them and one on top.
    return ingot.Moved(0.5f, 0, 0).Mirrored() + ingot.Placed({0, 0.45f, 0.4f}, 90).Radial(2) + ingot.Moved(0, 0.9f, 0);
}

Mesh Tankard() {
    return Barrel(Gold).Scaled(2.0f) + Shapes::Torus(0.8f, 0.2f, 8, 4, Gold).Rotated(90, 0, 0).Moved(1.4f, 1.4f, 0) +
           Shapes::Sphere(0.65f, 6, Color::White).Moved(0.5f, 2.85f, 0).Radial(4);
}

Mesh Rails(float length) {
    Mesh rails = Slab({0.7f, 0.15f, length * 0.5f}, {0.16f, 0.18f, length}, Iron).Mirrored();
    // A sleeper every 1.1, as high as the rails' underside: a length of 13 gets twelve, the last
    // at 12.5.
    for (float z = 0.4f; z < length; z += 1.1f) {
        rails += Slab({0, 0, z}, {2.2f, 0.15f, 0.4f}, Timber);
    }
    return rails;
}

Mesh Cart() {
    const Mesh wheel = Shapes::Cylinder(0.42f, 0.2f, 8, Soot).Rotated(0, 0, 90).Moved(0.95f, 0.7f, 0.65f).Mirrored();
    // The dark slab at the rim makes the solid tub look hollow when it carries no ore.
    return Shapes::Block({1.4f, 1.9f}, {2.0f, 2.5f}, 1.2f, Slate).Moved(0, 0.7f, 0) + wheel.Radial(2) +
           Slab({0, 1.9f, 0}, {1.65f, 0.03f, 2.15f}, Soot);
}

Mesh OreHeap(const Biome& biome, Engine::RandomStream& random) {
    // Boulders take their colours from the biome, so a copy with ore for rock is handed over and
    // the caller's stays as it was.
    Biome ore = biome;
    ore.rock = Ore;
    ore.darkRock = Ore.Shaded(0.5f);
    return Nature::Boulder(0.62f, ore, random).Moved(0.1f, 0, 0.4f).Radial(3);
}

/// The timber tower with its winding wheel, by which a mine is known from afar.
Mesh Headframe() {
    // Three bars across the whole wheel make six spokes. It is built lying flat and stood up
    // below.
    const Mesh wheel = Shapes::Torus(1.9f, 0.2f, 12, 4, Crimson) + Shapes::Box({3.8f, 0.15f, 0.15f}, Iron).Radial(3);
    return Shapes::Beam({1.8f, 0, 1.8f}, {0.8f, 7, 0.8f}, 0.4f, 0.4f, Timber).Radial(4) +
           Shapes::Beam({-1.7f, 0.6f, 1.7f}, {1.2f, 4.2f, 1.2f}, 0.2f, 0.2f, Plank).Mirrored().Radial(4) +
           Planking({3, 3}).Moved(0, 7.2f, 0) + wheel.Rotated(90, 0, 0).Moved(0, 9.0f, 0) +
           Slab({0, 7.2f, 0.4f}, {0.35f, 2.0f, 0.25f}, Timber).Radial(2);
}

void AddRepairedMine(Node& mine, Vector3 mouth, const Biome& biome, Engine::RandomStream& random) {
    // The rails start half a unit inside the mouth, at z = -9, and end at 4, still on the deck. A
    // run of 11 from the mouth ends at 2.5, with 1.5 of rail to spare.
    Node& repaired = mine.Add("Repaired", Rails(CartRun + 2).Moved(mouth + Vector3::Back * 0.5f));
    repaired.mesh += Headframe().Moved(9, Ground, -8.5f) + LampPost().Moved(3.4f, Ground, -7).Mirrored();
    repaired.mesh +=
        (Slab({2.2f, 0, 0}, {0.7f, 4.2f, 0.7f}, Plank).Mirrored() + Slab({0, 4.2f, 0}, {6, 0.8f, 1.0f}, Plank))
            .Moved(mouth + Vector3::Forward * 0.5f);
    // The track is an empty node on the mouth, so the cart's own position is its way along the
    // rails. The ore heaps hang on the cart and go with it. All three have the same place at its
    // rim.
    Node& cart = repaired.Add("Track", {}, mouth).Add("Cart", Cart());
    for (int lump = 0; lump < 3; ++lump) {
        cart.Add(fmt::format("Ore_{}", lump), OreHeap(biome, random), {0, 2.0f, 0});
    }
    const Mesh box = Crate() + OreHeap(biome, random).Scaled(0.7f).Moved(0, 1.4f, 0);
    for (int index = 0; index < 8; ++index) {
        // Two boxes to a row, four rows, from z = 3.4 back to -2. Box 5 is in row 2, in the outer
        // column, at z = -0.2.
        const int row = index / 2;
        const Vector3 place{index % 2 == 0 ? 2.9f : 4.6f, DeckHeight, 3.4f - 1.8f * static_cast<float>(row)};
        repaired.Add(fmt::format("Box_{}", index), box, place);
    }
    repaired.AddMarker("OreTarget", {3.7f, DeckHeight + 1.5f, 1.5f});
}

void AddRuinedMine(Node& mine, Vector3 mouth, const Biome& biome, Engine::RandomStream& random) {
    const Color rotten = Color::Hex(0x7C6E60);
    Mesh portal = Shapes::Beam({-2.2f, 0, 0.5f}, {-2.0f, 4.2f, 0.5f}, 0.7f, 0.7f, rotten) +
                  Shapes::Beam({-2.8f, 4.5f, 0.7f}, {2.8f, 0.6f, 1.2f}, 0.8f, 0.7f, rotten) +
                  Shapes::Beam({-2.2f, 1.0f, 0.8f}, {2.2f, 3.0f, 0.5f}, 0.15f, 0.6f, Plank) + Rails(4.5f);
    portal += Cart().Rotated(0, 25, 100).Moved(-0.5f, 0.8f, 7) + Nature::Boulder(1.3f, biome, random).Moved(1, 0, 2) +
              Nature::Boulder(0.9f, biome, random).Moved(-1.4f, 0, 2.8f);
    // The cut is a slope, 3 high at the middle, 2.3 at x = 1 and 3.7 at x = -1, so the legs look
    // snapped. The wheel is added after the paint and keeps its own colour.
    const Mesh fallen = Headframe().Clipped({0, 3, 0}, Vector3{0.7f, 1, 0}.Normalized()).Painted(rotten) +
                        Shapes::Torus(1.9f, 0.2f, 12, 4, Timber).Rotated(15, 0, 10).Moved(0, 0.5f, 2.6f);
    mine.Add("Ruined", portal.Moved(mouth) + fallen.Moved(9, Ground, -8.5f));
}

} // namespace

Node BuildBlackMarket() {
    Node market = Landing("BlackMarket", 15);
    market.mesh += HullShed().Moved(0, Ground, -9.5f) + Tent(2.8f, Plum).Placed({-9.5f, Ground, -8.5f}, 20) +
                   Stores().Placed({8, Ground, -7.5f}, -20) + Banner(10, Soot).Moved(6, Ground, -11);
    const Mesh stall = Awning({4.4f, 3.2f}, Plum, Soot.Shaded(1.6f)) + Slab({0, 0, 1.4f}, {3.6f, 1.1f, 1}, Timber);
    // Mirrored applies to the stall and the lamp post alone, each before the sum, so the treasure,
    // barrel and crate stay single.
    market.mesh +=
        (stall.Placed({4.9f, 0, -2}, -12).Mirrored() + Treasure().Moved(-0.8f, 0, 1.8f) +
         LampPost().Moved(6.6f, 0, 4).Mirrored() + Barrel().Moved(4.6f, 0, 3.2f) + Crate().Placed({-4.6f, 0, 3}, 20))
            .Moved(0, DeckHeight, 0);
    market.mesh += Rowboat(Plum).Placed({10, 0, 3}, 10);
    market.AddMarker("LootTarget", {0, DeckHeight + 1, 1.8f});
    return market;
}

Node BuildForge() {
    Node forge = Landing("Forge", 11);
    // The top is 0.05 lower than the deck. The two overlap from z = -5 to -3, and surfaces at the
    // same height would flicker there.
    forge.mesh += Masonry({20, DeckHeight + 0.95f, 10}, Stone.Shaded(0.8f)).Moved(0, -1, -8);
    Mesh works = Furnace().Moved(-5, 0, -10.5f) + House({6.5f, 3.4f, 5.5f}, Stone, Slate).Moved(5.5f, 0, -11.5f) +
                 Anvil().Moved(1.5f, 0, -1.2f) +
                 Slab({0.9f, 0, 0}, {0.5f, 3.8f, 0.7f}, Timber).Mirrored().Moved(1.5f, 0, -5.8f);
    works += Ingots().Moved(-3.4f, 0, 2.5f) + Barrel().Moved(8, 0, -5) + Brazier().Moved(4.3f, 0, 3.6f) +
             Shapes::Lathe({{1.7f, 0.0f}, {0.9f, 0.9f}, {0.0f, 1.3f}}, 6, Soot).Moved(-8, 0, -5.2f);
    forge.mesh += works.Moved(0, DeckHeight, 0);
    // The origin is the pivot, between the two posts at z = -5.8. The head is 4.6 further on, at z
    // = -1.2, right over the anvil. When level, its underside is at 3.25 - 1 = 2.25 above the
    // deck, just touching the glowing bar, so a strike ends at no pitch.
    forge.Add("Hammer",
              Shapes::Beam({0, 0, -1}, {0, 0, 4.6f}, 0.55f, 0.55f, Plank) +
                  Shapes::Box({1.4f, 2.0f, 1.4f}, Iron).Moved(0, 0, 4.6f),
              {1.5f, DeckHeight + 3.25f, -5.8f});
    // Over the furnace's chimney, whose rim is at about 13 above the deck.
    forge.AddMarker("Smoke", {-5, DeckHeight + 13.2f, -10.5f});
    forge.AddMarker("LootTarget", {-5, DeckHeight + 1.5f, -7});
    return forge;
}

Node BuildTavern() {
    const Color green = Color::Hex(0x2F9070);
    Node tavern = Landing("Tavern", 16);
    tavern.mesh += House({8.5f, 6, 8}, Plaster, green).Moved(0, Ground, -10) +
                   House({5.5f, 3.4f, 7}, Color::Hex(0xF5CF7E), green.Shaded(0.85f)).Placed({7.2f, Ground, -10}, 90) +
                   Barrel().Scaled(2.0f).Rotated(90, 0, 0).Moved(-7, Ground + 1.2f, -10) +
                   Stores().Moved(-10.5f, Ground, -7.5f) + Tankard().Moved(0, Ground + 10, -7);
    Mesh terrace = Table().Moved(4.6f, 0, 1.6f).Mirrored() + Table().Placed({0, 0, -0.6f}, 40) +
                   Awning({5, 2.6f}, green).Moved(-5, 0, -3.6f) + LampPost().Moved(7.3f, 0, 4.2f).Mirrored();
    // The line leads from the lamp post at the landing's corner to the front corner of the house,
    // in heights above the deck.
    const Shapes::Points line = Shapes::Arc({7.3f, 3.6f, 4.2f}, {6, 3, -1}, {4.2f, 5.5f, -6}, 9);
    // Compares knot + 1, because size() - 1 would wrap round to a huge number if the line were
    // empty. Each pair of neighbouring points carries one pennant.
    for (size_t knot = 0; knot + 1 < line.size(); ++knot) {
        Mesh pennant;
        pennant.AddTriangle(line[knot], line[knot + 1], line[knot] + Vector3{0.6f, -0.8f, -0.5f},
                            knot % 2 == 0 ? Crimson : Gold);
        // A bare triangle is seen from one side, so it is doubled before the copy for the other
        // side of the terrace is made.
        terrace += pennant.TwoSided().Mirrored();
    }
    tavern.mesh += terrace.Moved(0, DeckHeight, 0);
    return tavern;
}

Node BuildMine(const Biome& biome) {
    Engine::RandomStream random(5);
    // The foot of the opening, level with the deck. Both states of the mine are built around it.
    const Vector3 mouth{0, DeckHeight, -8.5f};
    Node mine = Landing(biome.name + "Mine", 12);
    mine.mesh += Nature::SeaStack(6.0f, 9, biome, random).Moved(0, Ground, -15) +
                 Nature::SeaStack(3.8f, 6, biome, random).Moved(-6, Ground, -11.5f) +
                 Nature::SeaStack(3.2f, 5, biome, random).Moved(4.8f, Ground, -12.5f);
    // The dark slab sticks out 0.05 from the rock's front at z = -8.5 and passes for an opening.
    // The block after it carries the way from there to z = -5, where the landing's deck begins.
    mine.mesh += Slab(mouth + Vector3::Back * 2.0f, {5.4f, 4.7f, 4}, biome.darkRock) +
                 Slab(mouth, {3.8f, 4.2f, 0.1f}, Soot) + Slab({0, 0, -7}, {3.2f, DeckHeight, 4}, biome.darkRock) +
                 OreHeap(biome, random).Scaled(1.5f).Moved(-6, Ground + 0.3f, -6.5f);
    // Both states stand in the same place, to be shown one at a time. They draw from the same
    // stream, so swapping the calls changes the rocks in both.
    AddRuinedMine(mine, mouth, biome, random);
    AddRepairedMine(mine, mouth, biome, random);
    return mine;
}

} // namespace Art
