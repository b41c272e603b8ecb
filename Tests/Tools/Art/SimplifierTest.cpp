/*
 * Feeds small built meshes to SimplifiedLevels and measures what comes back, never comparing with
 * a stored result. AreaOf sums the faces that a test picks out by colour, and IsClosed looks for
 * unmatched edges; both work from the corners alone, so they serve the source mesh and its levels
 * alike. Each test asserts the number of levels before it reads one, as a missing level would
 * otherwise be read out of bounds.
 */
#include "Tools/Art/Kit/Simplifier.h"

#include "Tools/Art/Kit/Shapes.h"

#include <map>

namespace Art {
namespace {

/// A square 20 m across in cells of half a metre, facing up: red where x < 0, blue beyond.
Mesh TwoColourFloor() {
    Mesh floor;
    for (int row = 0; row < 40; ++row) {
        for (int column = 0; column < 40; ++column) {
            // Column 20 starts at exactly x = 0, so the colour border runs along cell edges.
            // Multiples of a half are exact in a float, which gives neighbouring cells identical
            // corners.
            const float x = -10.0f + 0.5f * static_cast<float>(column);
            const float z = -10.0f + 0.5f * static_cast<float>(row);
            // This corner order makes the face normal point up: (0, 0, 0.5) cross (0.5, 0, 0.5) is
            // (0, 0.25, 0).
            floor.AddQuad({x, 0, z}, {x, 0, z + 0.5f}, {x + 0.5f, 0, z + 0.5f}, {x + 0.5f, 0, z},
                          x < 0.0f ? Color::Red : Color::Blue);
        }
    }
    return floor;
}

float AreaOf(const Mesh& mesh, const std::function<bool(const Triangle&)>& counts) {
    float area = 0.0f;
    for (const Triangle& face : mesh.triangles) {
        // The cross product is as long as twice the triangle's area, hence the half.
        area += counts(face) ? face.AreaNormal().Magnitude() * 0.5f : 0.0f;
    }
    return area;
}

/// Every edge, as the positions of its ends, must be met once in each direction.
bool IsClosed(const Mesh& mesh) {
    std::map<std::pair<std::array<float, 3>, std::array<float, 3>>, int> edges;
    const auto key = [](Vector3 point) { return std::array{point.x, point.y, point.z}; };
    for (const Triangle& face : mesh.triangles) {
        for (size_t slot = 0; slot < 3; ++slot) {
            const Vector3 from = face.corners[slot].position;
            const Vector3 to = face.corners[(slot + 1) % 3].position;
            // A face that runs from a to b leaves +1 at (a, b) and -1 at (b, a); a neighbour that
            // runs from b to a cancels both. A border edge has no such neighbour and stays off
            // zero. Positions are compared exactly, so corners that differ by a rounding count as
            // a gap.
            ++edges[{key(from), key(to)}];
            --edges[{key(to), key(from)}];
        }
    }
    return std::ranges::all_of(edges, [](const auto& entry) { return entry.second == 0; });
}

TEST(Simplifier, AFlatFloorBecomesAFewFacesWithItsOutlineAndColourBorderInPlace) {
    const Mesh floor = TwoColourFloor();
    const std::vector<DetailLevel> levels = SimplifiedLevels(floor, std::array{0.01f});
    ASSERT_EQ(levels.size(), 1);
    const Mesh& coarse = levels[0].mesh;
    EXPECT_LT(coarse.triangles.size(), 40) << "of " << floor.triangles.size();
    EXPECT_LE(levels[0].error, 0.01f);

    const auto isRed = [](const Triangle& face) { return face.corners[0].color == Color::Red; };
    // Each colour covers half of 20 m x 20 m, which is 200. A border that moved would take area
    // from one colour and give it to the other.
    EXPECT_NEAR(AreaOf(coarse, isRed), 200.0f, 1e-2f);
    EXPECT_NEAR(AreaOf(coarse, [&](const Triangle& face) { return !isRed(face); }), 200.0f, 1e-2f);
    EXPECT_EQ(coarse.GetBounds().min, floor.GetBounds().min);
    EXPECT_EQ(coarse.GetBounds().max, floor.GetBounds().max);
    for (const Triangle& face : coarse.triangles) {
        for (const Vertex& corner : face.corners) {
            EXPECT_EQ(corner.color, face.corners[0].color) << "a face of one colour keeps it";
            // Red corners must have x at or below 0 and blue ones at or above it, so one bound
            // serves both once the sign is turned for blue.
            EXPECT_LE(isRed(face) ? corner.position.x : -corner.position.x, 1e-4f) << "the border stays straight";
            EXPECT_GT(Vector3::Dot(corner.normal, Vector3::Up), 0.999f);
        }
    }
}

TEST(Simplifier, AStripeOfColourNarrowerThanTheErrorKeepsItsOutline) {
    const Mesh floor = TwoColourFloor();
    // The triangles of the column between 0 and 0.5 have their centres at x = 1/6 and 1/3, clear
    // of both limits. The two filters therefore split the floor without losing or doubling a face.
    Mesh striped =
        floor.Filtered([](const Triangle& face) { return face.Center().x < 0.0f || face.Center().x > 0.5f; });
    striped += floor.Filtered([](const Triangle& face) { return face.Center().x > 0.0f && face.Center().x < 0.5f; })
                   .Painted(Color::White);
    // The error allowed is four times the stripe's width, so distance alone would let the stripe
    // vanish.
    const std::vector<DetailLevel> levels = SimplifiedLevels(striped, std::array{2.0f});
    ASSERT_EQ(levels.size(), 1);
    const auto isWhite = [](const Triangle& face) { return face.corners[0].color == Color::White; };
    // The stripe is 0.5 m wide and 20 m long.
    EXPECT_NEAR(AreaOf(levels[0].mesh, isWhite), 10.0f, 1e-3f);
    for (const Triangle& face : levels[0].mesh.Filtered(isWhite).triangles) {
        for (const Vertex& corner : face.corners) {
            EXPECT_GE(corner.position.x, -1e-4f);
            EXPECT_LE(corner.position.x, 0.5f + 1e-4f);
        }
    }
}

TEST(Simplifier, ACurvedSolidStaysClosedAndNearItsSurfaceAtEveryLevel) {
    constexpr float Radius = 2.0f;
    const Mesh ball = Shapes::Sphere(Radius, 48, Color::White);
    // The source has to be closed itself, or the same check on its levels would say nothing about
    // the simplifying.
    ASSERT_TRUE(IsClosed(ball));
    const std::array errors{0.02f, 0.08f, 0.3f};
    const std::vector<DetailLevel> levels = SimplifiedLevels(ball, errors);
    ASSERT_EQ(levels.size(), errors.size());

    size_t previous = ball.triangles.size();
    for (size_t index = 0; index < levels.size(); ++index) {
        SCOPED_TRACE(fmt::format("level {}", index));
        const DetailLevel& level = levels[index];
        // The first level is held against the ball, each later one against the level before it.
        EXPECT_LE(level.mesh.triangles.size(), previous * 7 / 10);
        EXPECT_LE(level.error, errors[index]);
        EXPECT_GE(level.error, index == 0 ? 0.0f : levels[index - 1].error);
        previous = level.mesh.triangles.size();
        EXPECT_TRUE(IsClosed(level.mesh));
        for (const Triangle& face : level.mesh.triangles) {
            // The ball lies around the origin, so a face's centre also gives its outward
            // direction. A face that was turned over would make the product negative.
            EXPECT_GT(Vector3::Dot(face.AreaNormal(), face.Center()), 0.0f) << "faces still face outwards";
            // The middle of a flat face lies inside the sphere even when its corners are on it, so
            // the limit is twice the error: at 0.3 a centre may come as near as 2 - 0.6 = 1.4.
            EXPECT_GE(face.Center().Magnitude(), Radius - 2.0f * errors[index]);
        }
    }
    EXPECT_LT(levels.back().mesh.triangles.size(), ball.triangles.size() / 8);
}

TEST(Simplifier, SailsAndGlowsAreCopiedWholeAndWhatCannotShrinkGetsNoLevel) {
    Mesh sail;
    sail.AddTriangle({0, 10, 0}, {0, 30, 2}, {0, 10, 12}, Color::White);
    sail = sail.WithMaterial(Material::Sail);
    const Mesh lantern = Shapes::Sphere(0.3f, 8, Color::Yellow).WithMaterial(Material::Glow);
    const Mesh ship = Shapes::Sphere(2.0f, 32, Color::White).WithMaterial(Material::Hull) + sail + lantern;

    const std::vector<DetailLevel> levels = SimplifiedLevels(ship, std::array{0.1f});
    ASSERT_EQ(levels.size(), 1);
    const auto ofMaterial = [](const Mesh& mesh, Material material) {
        return mesh.Filtered([material](const Triangle& face) { return face.material == material; }).triangles;
    };
    for (const Material kept : {Material::Sail, Material::Glow}) {
        const auto before = ofMaterial(ship, kept);
        const auto after = ofMaterial(levels[0].mesh, kept);
        ASSERT_EQ(after.size(), before.size());
        for (size_t face = 0; face < before.size(); ++face) {
            // Faces and corners are compared by index, so their order within a material has to
            // survive as well.
            for (size_t slot = 0; slot < 3; ++slot) {
                EXPECT_EQ(after[face].corners[slot].position, before[face].corners[slot].position);
            }
        }
    }
    EXPECT_LT(ofMaterial(levels[0].mesh, Material::Hull).size(), ofMaterial(ship, Material::Hull).size() / 2);

    // An error that brings no gain leaves no entry, so the list can be shorter than the errors
    // asked for.
    EXPECT_TRUE(SimplifiedLevels(Shapes::Box({1, 2, 3}, Color::White), std::array{0.1f, 0.5f}).empty());
}

} // namespace
} // namespace Art
