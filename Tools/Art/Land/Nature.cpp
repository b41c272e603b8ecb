/*
 * Builds plants, boulders, sea stacks and beach litter as meshes, out of lathed, tubed and folded
 * shapes coloured from an island's biome. Grow picks the recipe for a plant; the other entry
 * points build one kind of thing each. Boulders and clumps of foliage share a path: a plain shape
 * of a few sides is roughened, painted by height, then scaled. All variation is drawn from the
 * caller's random stream, so a draw added, dropped or moved changes what the same seed gives from
 * there on.
 */
#include "Tools/Art/Land/Nature.h"

#include "Tools/Art/Kit/Shapes.h"

using Engine::RandomStream;

namespace Art::Nature {

namespace {

/// Pushes every corner by up to amount. Corners that coincide move together, so the surface stays closed.
Mesh Roughened(const Mesh& mesh, float amount, RandomStream& random) {
    // One draw serves the whole mesh, so the number of corners does not change what the caller's
    // stream gives next. Each corner then gets a stream of its own, seeded from its position
    // rounded to steps of 1/37.1, about 0.027: equal positions give equal keys and so equal
    // pushes.
    const uint64_t seed = random.NextBits();
    return mesh.Deformed([&](Vector3 point) {
        const int key = Math::RoundToInt(point.x * 37.1f) * 7919 + Math::RoundToInt(point.y * 37.1f) * 104729 +
                        Math::RoundToInt(point.z * 37.1f);
        return point + RandomStream(seed + static_cast<uint64_t>(key)).InsideUnitSphere() * amount;
    });
}

/// Darker below and sunlit on top, which reads as depth from above.
Mesh ShadedByHeight(const Mesh& mesh, Color low, Color high) {
    // The range is that of the mesh passed in, so a part has to be painted before it is joined to
    // others, or low and high would stretch over the whole.
    const Bounds bounds = mesh.GetBounds();
    return mesh.Painted([&](const Vertex& vertex) {
        return Color::Lerp(low, high, Math::InverseLerp(bounds.min.y, bounds.max.y, vertex.position.y));
    });
}

Color Sunlit(const Biome& biome) {
    return Color::Lerp(biome.leaves, biome.grass, 0.42f).Shaded(1.08f);
}

/// An arching leaf along +z, folded down on both sides of its rib.
Mesh Frond(float length, float lift, int segments, Color dark, Color light) {
    // The tip ends at lift - 0.62 lengths: a palm leaf of length 3.9 and lift 0.38 droops to 0.94
    // below its root, while a fern's lift of about 0.85 keeps the tip above it.
    const Shapes::Points rib =
        Shapes::Arc({}, {0, length * lift, length * 0.5f}, {0, length * (lift - 0.62f), length}, segments);
    const auto rim = [&](int index, float side) {
        const float along = static_cast<float>(index) / static_cast<float>(segments);
        // Zero at the root and, but for rounding, at the tip, so the leaf closes to a point at
        // both ends. It is widest at 0.42 of the length, where the power gives 0.5.
        const float width = length * 0.19f * std::sin(std::pow(along, 0.8f) * Math::Pi);
        return rib[index] + Vector3{side * width, -0.45f * width, 0};
    };
    Mesh frond;
    for (int index = 0; index < segments; ++index) {
        frond.AddQuad(rib[index], rib[index + 1], rim(index + 1, 1), rim(index, 1), dark);
        // Mirroring flips the winding, so this half lists its corners the other way round to face
        // the same way as the first.
        frond.AddQuad(rib[index], rim(index, -1), rim(index + 1, -1), rib[index + 1], dark);
    }
    return frond.Painted([&](const Vertex& vertex) { return Color::Lerp(dark, light, vertex.position.z / length); });
}

Mesh Rosette(int count, float length, float lift, int segments, const Biome& biome, RandomStream& random) {
    Mesh leaves;
    for (int leaf = 0; leaf < count; ++leaf) {
        // Each leaf strays by up to a fifth of its step: with 7 leaves the step is 51.4 degrees
        // and the shift at most 10.3, so neighbours stay about 31 or more apart.
        const float yaw = (static_cast<float>(leaf) + random.Range(-0.2f, 0.2f)) * 360.0f / static_cast<float>(count);
        const float shade = random.Range(0.9f, 1.08f);
        const float size = length * random.Range(0.85f, 1.1f);
        leaves += Frond(size, lift + random.Range(-0.1f, 0.12f), segments, biome.leaves.Shaded(0.72f * shade),
                        Sunlit(biome).Shaded(shade))
                      .Rotated(0, yaw, 0);
    }
    return leaves;
}

Mesh Palm(const Biome& biome, RandomStream& random) {
    const Vector3 crown{0, random.Range(5.2f, 8.0f), random.Range(0.8f, 2.8f)};
    const Mesh trunk = Shapes::Tube(Shapes::Arc({0, -0.6f, 0}, {0, crown.y * 0.45f, crown.z * 0.9f}, crown, 4), 0.45f,
                                    0.24f, 4, biome.bark);
    // The lighter shade is passed as low here, so the trunk darkens towards the crown.
    return ShadedByHeight(trunk, biome.bark.Shaded(1.15f), biome.bark.Shaded(0.8f)) +
           Rosette(7, 3.9f, 0.38f, 3, biome, random).Moved(crown);
}

Mesh Pine(const Biome& biome, RandomStream& random) {
    Mesh pine = Shapes::Cylinder(0.35f, 2.5f, 4, biome.bark).Moved(0, -0.6f, 0);
    for (const float tier : {0.0f, 1.0f, 2.0f}) {
        // Skirts 3.6, 3.3 and 3.0 high stand at 1.2, 3.0 and 4.8, so each covers the tip of the
        // one below: the first ends at 4.8, inside the second.
        const Mesh skirt = Shapes::Lathe({{2.5f - 0.6f * tier, 0.0f}, {0.0f, 3.6f - 0.3f * tier}}, 7, biome.leaves);
        pine += ShadedByHeight(Roughened(skirt, 0.3f, random), biome.leaves.Shaded(0.8f + 0.12f * tier), Sunlit(biome))
                    .Placed({0, 1.2f + 1.8f * tier, 0}, tier * 25.0f);
    }
    return pine.Scaled(random.Range(0.75f, 1.25f));
}

Mesh Foliage(float radius, const Biome& biome, RandomStream& random) {
    const Mesh ball = Shapes::Lathe({{0.6f, -0.5f}, {1.0f, 0.0f}, {0.68f, 0.55f}, {0.0f, 0.78f}}, 6, biome.leaves);
    return ShadedByHeight(Roughened(ball, 0.18f, random), biome.leaves.Shaded(0.6f), Sunlit(biome)).Scaled(radius);
}

Mesh Broadleaf(const Biome& biome, RandomStream& random) {
    // The trunk ends at 3.9, inside the main clump, whose underside lies at 4.8 - 0.5 * 2.3 = 3.65
    // before roughening.
    Mesh tree = Shapes::Cone(0.55f, 0.3f, 4.5f, 4, biome.bark).Moved(0, -0.6f, 0);
    tree += Foliage(2.3f, biome, random).Moved(0, 4.8f, 0);
    for (const float yaw : {0.0f, 130.0f, 235.0f}) {
        tree += Foliage(random.Range(1.4f, 1.9f), biome, random).Moved(Vector3::FromYaw(yaw).WithY(2.1f) * 1.7f);
    }
    return tree.Scaled(random.Range(0.8f, 1.15f));
}

Mesh DeadTree(const Biome& biome, RandomStream& random) {
    const Vector3 top{0, random.Range(4.5f, 6.5f), 0.8f};
    Mesh tree = Shapes::Tube(Shapes::Arc({0, -0.6f, 0}, {0.9f, 2.5f, 0}, top, 3), 0.55f, 0.08f, 4, biome.bark);
    for (const float branch : {0.0f, 1.0f, 2.0f}) {
        const Vector3 fork{0.35f, top.y * (0.32f + 0.14f * branch), 0.2f};
        const Vector3 reach = Vector3::FromYaw(branch * 130.0f) * random.Range(1.6f, 2.6f);
        tree += Shapes::Tube(Shapes::Arc(fork, fork + reach.WithY(0.2f), fork + reach.WithY(2.0f), 2), 0.26f, 0.05f, 3,
                             biome.bark);
    }
    return tree;
}

Mesh Bush(const Biome& biome, RandomStream& random) {
    // A statement of its own puts these draws first. The operands of + have no fixed order, so
    // with both clumps in one expression the same seed could give different bushes.
    const Mesh large = Foliage(random.Range(1.1f, 1.6f), biome, random).Moved(0, 0.5f, 0);
    return large + Foliage(random.Range(0.7f, 1.0f), biome, random).Moved(1.3f, 0.3f, 0.3f);
}

Mesh Flowers(const Biome& biome, RandomStream& random) {
    const Color petals = random.Value() < 0.5f ? biome.blossom : Color::Hex(0xFFF4D0);
    Mesh flowers;
    for (int flower = 0; flower < 4; ++flower) {
        flowers += Shapes::Lathe({{0.26f, 0.3f}, {0.0f, 0.42f}}, 5, petals)
                       .Moved(Vector3::FromXZ(random.InsideUnitCircle() * 1.3f));
    }
    return flowers;
}

/// A cracked vent with fire in it.
Mesh Ember(const Biome& biome, RandomStream& random) {
    const Mesh rim = Shapes::Lathe({{1.7f, -0.3f}, {1.0f, 0.8f}, {0.7f, 0.4f}}, 6, biome.darkRock);
    // At height 0.5 the rock reaches from radius 0.78 to 1.19, so the fire's edge at 0.95 is
    // buried in it. The play of 0.17 on the inner side exceeds the rim's roughening of 0.15.
    const Mesh fire = Shapes::Lathe({{0.95f, 0.5f}, {0.0f, 0.6f}}, 6, biome.blossom).WithMaterial(Material::Glow);
    return (Roughened(rim, 0.15f, random) + ShadedByHeight(fire, biome.lava.value_or(biome.blossom), biome.blossom))
        .Scaled(random.Range(0.6f, 1.2f));
}

} // namespace

// Boulder leaves the switch for the final return, which also covers a value outside the list. With
// no default, a compiler can warn of a new plant that has no case.
Mesh Grow(Plant plant, const Biome& biome, RandomStream& random) {
    switch (plant) {
    case Plant::Palm:
        return Palm(biome, random);
    case Plant::Pine:
        return Pine(biome, random);
    case Plant::Broadleaf:
        return Broadleaf(biome, random);
    case Plant::DeadTree:
        return DeadTree(biome, random);
    case Plant::Bush:
        return Bush(biome, random);
    case Plant::Fern:
        return Rosette(5, random.Range(1.1f, 1.8f), 0.85f, 2, biome, random);
    case Plant::Flowers:
        return Flowers(biome, random);
    case Plant::Ember:
        return Ember(biome, random);
    case Plant::Boulder:
        break;
    }
    return Boulder(random.Range(0.6f, 1.5f), biome, random);
}

Mesh Boulder(float radius, const Biome& biome, RandomStream& random) {
    const Mesh lump = Shapes::Lathe({{0.95f, -0.5f}, {1.0f, 0.3f}, {0.6f, 0.85f}, {0.0f, 0.95f}}, 6, biome.rock);
    const Vector3 stretch{random.Range(0.85f, 1.2f), random.Range(0.7f, 1.15f), 1.0f};
    return ShadedByHeight(Roughened(lump, 0.25f, random), biome.darkRock, biome.rock).Scaled(stretch * radius);
}

Mesh SeaStack(float radius, float height, const Biome& biome, RandomStream& random) {
    // Turf holds only on the crown and, here and there, on the ledge below it, so the stack reads as rock from above.
    constexpr int CrownRow = 6;
    constexpr int Sides = 11;
    const bool hasTurf = radius > 4.0f;
    // A row is the band from one point to the next: row 6 runs from the edge at full height in to
    // the centre, and row 5 is the sloping ledge around it. A point added below them means raising
    // CrownRow.
    const std::vector<Vector2> profile{{radius * 1.05f, -1.2f},          {radius * 0.97f, height * 0.16f},
                                       {radius * 0.8f, height * 0.38f},  {radius * 0.8f, height * 0.6f},
                                       {radius * 0.64f, height * 0.72f}, {radius * 0.58f, height * 0.93f},
                                       {radius * 0.42f, height},         {0.0f, height * 1.03f}};
    std::vector<bool> turfedLedge(Sides);
    std::vector<float> strata(Sides);
    for (int side = 0; side < Sides; ++side) {
        turfedLedge[side] = random.Value() < 0.4f;
        strata[side] = random.Range(-0.08f, 0.08f);
    }
    const Mesh stack = Shapes::Lathe(profile, Sides, [&](int row, int side) {
        const auto column = static_cast<size_t>(side % Sides);
        if (hasTurf && (row >= CrownRow || (row == CrownRow - 1 && turfedLedge[column]))) {
            return row == CrownRow - 1 ? biome.lushGrass : Color::Lerp(biome.grass, biome.lushGrass, 0.3f);
        }
        // Rock lightens by 0.2 a row, and strata shifts a whole side alike. The last term draws
        // anew on each call, so the number of bands and sides affects everything drawn afterwards.
        return Color::Lerp(biome.darkRock, biome.rock,
                           0.2f * static_cast<float>(row) + strata[column] + random.Range(-0.08f, 0.1f));
    });
    const uint64_t seed = random.NextBits();
    const Vector2 lean = random.InsideUnitCircle() * 0.15f;
    const Mesh fluted = stack.Deformed([&](Vector3 point) {
        // Noise is read by direction alone, on a circle of radius 2.3, so a bulge or groove runs
        // the full height of the stack and joins up all the way round. The seed moves the circle
        // to another part of the noise.
        const Vector2 side = point.XZ().Normalized() * 2.3f;
        const float girth = 0.65f + 0.7f * Math::Noise(side.x + static_cast<float>(seed % 200), side.y);
        return Vector3::FromXZ(point.XZ() * girth + lean * point.y, point.y);
    });
    return Roughened(fluted, std::min(radius, height) * 0.11f, random);
}

Mesh Flotsam(const Biome& biome, RandomStream& random) {
    const float kind = random.Value();
    if (kind < 0.2f) {
        const Color bleached = Color::Lerp(biome.bark, biome.sand, 0.35f);
        return Shapes::Spar({0, 0.2f, -1.5f}, {0, 0.2f, 1.5f}, 0.32f, 0.2f, 5, bleached) +
               Shapes::Spar({0, 0.2f, 0.2f}, {0.8f, 0.4f, 1.1f}, 0.15f, 0.08f, 4, bleached);
    }
    Mesh flotsam;
    if (kind < 0.45f) {
        // One arm along +z. Its widest corners lie 36.9 degrees off its axis, a little over half
        // of the 72 between arms, so the five copies meet without a gap.
        flotsam.AddQuad({0, 0.3f, 0}, {-0.15f, 0.12f, 0.2f}, {0, 0.12f, 0.65f}, {0.15f, 0.12f, 0.2f}, biome.blossom);
        return flotsam.Radial(5);
    }
    flotsam += Boulder(random.Range(0.4f, 0.8f), biome, random);
    return flotsam + Boulder(0.3f, biome, random).Moved(0.9f, 0, 0.4f);
}

} // namespace Art::Nature
