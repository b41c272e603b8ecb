/*
 * Builds the parts from which camps and buildings are put together, the larger from the smaller: a
 * house takes slabs, a roof, windows and a door, and a pier takes planking. Stations divides
 * lengths so that pieces fill them exactly, and Weathered varies the shade by piece number, so the
 * same input gives the same mesh again. In the lathed shapes, colour row n is the band between
 * profile points n and n + 1, so a change to a profile has to be matched in its painter.
 */
#include "Tools/Art/Structures/Fittings.h"

#include "Engine/Core/RandomStream.h"
#include "Tools/Art/Kit/Shapes.h"

namespace Art::Fittings {

namespace {

constexpr float CourseHeight = 1.3f;

/// From -length / 2 to length / 2 in even steps of about this spacing, both ends included.
std::vector<float> Stations(float length, float spacing) {
    // The spacing gives way so that the steps fit. A length of 11 at 0.9 gives 12 steps of about
    // 0.917, hence 13 stations. Even a very short length yields its two ends.
    const int steps = std::max(1, Math::RoundToInt(length / spacing));
    std::vector<float> stations;
    for (int step = 0; step <= steps; ++step) {
        stations.push_back(length * (static_cast<float>(step) / static_cast<float>(steps) - 0.5f));
    }
    return stations;
}

/// Walls darken towards their foot, where the damp gets in.
Shapes::QuadPainter Blocks(Color color, int blockWidth) {
    return [=](int row, int column) {
        // Odd rows are shifted by one column, which staggers the joints of blocks wider than one.
        // The factor 131 keeps the piece numbers of different rows apart as long as a row has
        // fewer blocks than that. Colour and width are captured by value because the painter
        // outlives this call.
        return Weathered(color, row * 131 + (column + row % 2) / blockWidth).Shaded(row == 0 ? 0.8f : 1.0f);
    };
}

} // namespace

Color Weathered(Color color, int piece) {
    // The piece number is the seed, so a piece keeps its shade from build to build, between 0.87
    // and 1.05 of the colour.
    return color.Shaded(Engine::RandomStream(piece).Range(0.87f, 1.05f));
}

Mesh Slab(Vector3 foot, Vector3 size, Color color) {
    // A box is centred on its origin; raising it by half its height makes `foot` the middle of its
    // underside.
    return Shapes::Box(size, color).Moved(foot + Vector3::Up * (size.y * 0.5f));
}

Mesh Planking(Vector2 size) {
    // The boards lie at y = 0, so callers move the deck to the height at which it is walked on.
    // This slab ends at -0.05 and shows dark through the gaps of 0.08 between them.
    Mesh deck = Slab({0, -0.45f, 0}, {size.x - 0.3f, 0.4f, size.y}, Timber);
    const std::vector<float> seams = Stations(size.y, 0.9f);
    for (int board = 0; board + 1 < std::ssize(seams); ++board) {
        // Every third board juts out a little further, so the deck's edge is uneven.
        const float end = size.x * 0.5f + (board % 3 == 0 ? 0.12f : 0.0f);
        const float near = seams[board] + 0.04f;
        const float far = seams[board + 1] - 0.04f;
        deck.AddQuad({-end, 0, near}, {-end, 0, far}, {end, 0, far}, {end, 0, near}, Weathered(Plank, board));
    }
    return deck;
}

Mesh Pier(Vector2 size) {
    // The pile starts below the origin, and so below the water, and its pale cap rises above the
    // deck.
    const Mesh pile = Shapes::Lathe({{0.36f, -1.0f}, {0.36f, DeckHeight + 0.8f}, {0.0f, DeckHeight + 0.85f}}, 6,
                                    [](int row, int) { return row == 0 ? Timber : Plank; });
    Mesh pier = Planking(size).Moved(0, DeckHeight, 0);
    // Shortening the length by 0.6 sets the end piles 0.3 in from the pier's ends.
    for (const float z : Stations(size.y - 0.6f, 4.5f)) {
        pier += pile.Moved(size.x * 0.5f, 0, z).Mirrored();
    }
    return pier;
}

Mesh Masonry(Vector3 size, Color color) {
    Shapes::Points outline;
    for (int side = 0; side < 4; ++side) {
        // A quarter turn swaps length and depth, so the odd sides measure their joints along z.
        const Vector2 span = side % 2 == 0 ? size.XZ() : Vector2{size.z, size.x};
        std::vector<float> joints = Stations(span.x, 2.2f);
        // The last joint is also the first of the next side and would double the corner.
        joints.pop_back();
        for (const float x : joints) {
            outline.push_back(Quaternion::Euler(0, 90.0f * static_cast<float>(side), 0) * Vector3{x, 0, span.y * 0.5f});
        }
    }
    std::vector<Shapes::Points> courses;
    for (const float y : Stations(size.y, CourseHeight)) {
        for (Vector3& point : courses.emplace_back(outline)) {
            // Stations are centred on zero; half the height brings the lowest course to the
            // ground.
            point.y = y + size.y * 0.5f;
        }
    }
    const std::vector<float> across = Stations(size.x, 2.2f);
    std::vector<Shapes::Points> paving;
    for (const float z : Stations(size.z, 2.2f)) {
        Shapes::Points& row = paving.emplace_back();
        for (const float x : across) {
            // The order of rows and columns decides which way the sheet faces. With z ascending, x
            // has to descend for the paving to face up. The spacing is that of the walls, so the
            // edges meet point for point.
            row.push_back({-x, size.y, z});
        }
    }
    return Shapes::Loft(courses, Blocks(color, 1)) +
           Shapes::Sheet(paving, [&](int row, int column) { return Weathered(color, row * 57 + column); });
}

Mesh RoundMasonry(float baseRadius, float topRadius, float height, Color color) {
    std::vector<Vector2> profile;
    for (const float y : Stations(height, CourseHeight)) {
        // Adding 0.5 turns y / height from -0.5..0.5 into the 0..1 that the blend needs.
        profile.push_back({Math::Lerp(baseRadius, topRadius, y / height + 0.5f), y + height * 0.5f});
    }
    // These two points close the top with a ring and a flat centre.
    profile.push_back({topRadius * 0.55f, height});
    profile.push_back({0.0f, height});
    return Shapes::Lathe(profile, 12, Blocks(color, 1));
}

Mesh Roof(Vector2 size, float rise, Color tiles, Color gable) {
    constexpr int Rows = 4;
    constexpr float Eaves = 0.55f;
    const Vector3 ridge{0, rise + 0.15f, 0};
    // Carries the slope on past the wall at the same pitch. With a width of 6 and a rise of 2.7
    // the eave is at x = 3.55 and y = -0.345, and the line still passes 0.15 above the top of the
    // wall.
    const Vector3 eave{size.x * 0.5f + Eaves, 0.15f - Eaves * rise / (size.x * 0.5f), 0};
    Mesh slope;
    for (int row = 0; row < Rows; ++row) {
        const Vector3 upper = Vector3::Lerp(ridge, eave, static_cast<float>(row) / Rows);
        // Lifting the lower edge lays each course over the top of the next, as tiles overlap.
        const Vector3 lower = Vector3::Lerp(ridge, eave, static_cast<float>(row + 1) / Rows) + Vector3::Up * 0.16f;
        slope += Shapes::Beam(upper, lower, size.y + 2.0f * Eaves, 0.22f, tiles.Shaded(row % 2 == 0 ? 1.0f : 0.9f));
    }
    return slope.Mirrored() + Shapes::Block(size, {0, size.y}, rise, gable) +
           Slab({0, rise + 0.1f, 0}, {0.45f, 0.3f, size.y + 2.4f * Eaves}, tiles.Shaded(0.72f));
}

Mesh Window() {
    return Shapes::Box({1.15f, 1.3f, 0.14f}, Timber) +
           Shapes::Box({0.34f, 0.95f, 0.2f}, Lamplight).Moved(0.23f, 0, 0).Mirrored().WithMaterial(Material::Glow);
}

Mesh Door() {
    return Shapes::Plate({{-0.7f, 0}, {0.7f, 0}, {0.7f, 1.7f}, {0.35f, 2.2f}, {-0.35f, 2.2f}, {-0.7f, 1.7f}}, 0.25f,
                         Timber.Shaded(0.8f))
        .Rotated(0, 90, 0);
}

Mesh House(Vector3 size, Color wall, Color tiles) {
    constexpr float Storey = 2.9f;
    const float rise = size.x * 0.45f;
    const Vector3 corner = size.Horizontal() * 0.5f;
    // The footing reaches from -0.6 to 0.5 and stands out by 0.15, so the house still meets ground
    // that falls away a little.
    Mesh house = Slab({}, size, wall) + Slab({0, -0.6f, 0}, {size.x + 0.3f, 1.1f, size.z + 0.3f}, Stone);
    house += Roof(size.XZ(), rise, tiles, wall).Moved(0, size.y, 0);
    // The chimney starts at the top of the walls and passes through the tiles, so the roof needs
    // no hole. It ends 0.3 above the ridge beam.
    house += Slab({corner.x * 0.5f, size.y, -corner.z * 0.4f}, {0.9f, rise + 0.7f, 0.9f}, Stone);
    house += Slab({corner.x * 0.5f, size.y + rise + 0.7f, -corner.z * 0.4f}, {0.55f, 0.06f, 0.55f}, Soot);
    for (const float z : {-corner.z, corner.z}) {
        house += Slab({corner.x, 0, z}, {0.35f, size.y, 0.35f}, Timber).Mirrored();
    }
    // Counts the whole storeys that fit: a height of 6 gives floors at 0 and 2.9. Walls lower than
    // one storey get neither a door nor these windows.
    for (float floor = 0.0f; floor + Storey <= size.y; floor += Storey) {
        house += Slab({0, floor + Storey - 0.1f, 0}, {size.x + 0.15f, 0.25f, size.z + 0.15f}, Timber);
        house += Window().Placed({corner.x, floor + 1.7f, 0}, 90).Mirrored();
        house += Window().Moved(corner.x * 0.48f, floor + 1.7f, corner.z);
        const Vector3 left{-corner.x * 0.45f, floor, corner.z};
        // A window is centred on its origin and has to be raised to its height, while the door
        // stands on its own foot.
        house += floor == 0.0f ? Door().Moved(left) : Window().Moved(left.WithY(floor + 1.7f));
    }
    return house + Window().Scaled(0.7f).Moved(0, size.y + rise * 0.35f, corner.z);
}

Mesh Awning(Vector2 size, Color stripe, Color otherStripe) {
    constexpr float Height = 3.0f;
    // The first number is a share of the depth, the second a height relative to the posts' tops.
    const std::vector<Vector2> section{{0.52f, -0.5f}, {0.5f, 0.0f}, {0.0f, 1.0f}, {-0.5f, 0.3f}}; // Front to back.
    std::vector<Shapes::Points> rows;
    for (const Vector2 point : section) {
        Shapes::Points& row = rows.emplace_back();
        // A width of 8 gives 9 stripes; an odd number ends in the same colour on both sides.
        for (const float x : Stations(size.x, 0.85f)) {
            row.push_back({x, Height + point.y, point.x * size.y});
        }
    }
    Mesh awning =
        Shapes::Sheet(rows, [&](int, int column) { return column % 2 == 0 ? stripe : otherStripe; }).TwoSided();
    for (const float z : {-0.47f, 0.47f}) {
        awning += Slab({size.x * 0.47f, 0, size.y * z}, {0.2f, Height, 0.2f}, Timber).Mirrored();
    }
    return awning;
}

Mesh Tent(float radius, Color stripe) {
    // The third point lies further out and lower than the second, which makes the roof hang over
    // the wall. Twelve columns, an even number, let the stripes alternate all the way round.
    const std::vector<Vector2> profile{
        {radius, 0.0f}, {radius * 0.9f, 2.4f}, {radius * 1.08f, 2.3f}, {radius * 0.4f, 3.9f}, {0.0f, 5.4f}};
    return Shapes::Lathe(profile, 12, [&](int, int column) { return column % 2 == 0 ? stripe : Canvas; }) +
           Door().Painted(Soot).Moved(0, 0, radius * 0.95f) + Banner(2.6f, stripe).Scaled(0.6f).Moved(0, 5.2f, 0);
}

Mesh Banner(float height, Color cloth) {
    std::vector<Shapes::Points> rows(2);
    for (const float along : {0.0f, 0.25f, 0.5f, 0.75f, 1.0f}) {
        // At the pole the sine is zero, so the cloth starts exactly on it and waves more freely
        // further out.
        const Vector3 middle{along * 3.6f, height - 1.1f - along * 0.3f, 0.4f * std::sin(along * 7.0f)};
        // The cloth narrows to 0.55 of its height at the tip.
        const Vector3 half = Vector3{0, 0.9f, -0.45f * along} * (1.0f - 0.45f * along);
        rows[0].push_back(middle - half);
        rows[1].push_back(middle + half);
    }
    return Shapes::Cone(0.16f, 0.1f, height, 5, Timber) + Shapes::Sphere(0.25f, 5, Gold).Moved(0, height, 0) +
           Shapes::Sheet(rows, [&](int, int) { return cloth; }).TwoSided();
}

Mesh LampPost() {
    return Slab({}, {0.2f, 2.8f, 0.2f}, Iron) +
           Shapes::Block({0.45f, 0.45f}, {0.7f, 0.7f}, 0.8f, Lamplight).WithMaterial(Material::Glow).Moved(0, 2.8f, 0) +
           Shapes::Block({0.7f, 0.7f}, {0.1f, 0.1f}, 0.4f, Iron).Moved(0, 3.6f, 0);
}

Mesh Brazier() {
    const Mesh fire =
        Shapes::Lathe({{0.6f, 1.2f}, {0.7f, 1.7f}, {0.0f, 2.9f}}, 5, Flame).Painted([](const Vertex& vertex) {
            // Pure flame colour at a height of 1.7, fully lamplight at 2.7.
            return Color::Lerp(Flame, Lamplight, vertex.position.y - 1.7f);
        });
    return Shapes::Lathe({{0.6f, 0.0f}, {0.25f, 0.6f}, {1.0f, 1.3f}, {0.0f, 1.25f}}, 6, Iron) +
           fire.WithMaterial(Material::Glow);
}

Mesh Barrel(Color staves) {
    const std::vector<Vector2> profile{{0.5f, 0.0f},  {0.61f, 0.3f}, {0.64f, 0.45f}, {0.64f, 0.95f},
                                       {0.61f, 1.1f}, {0.5f, 1.4f},  {0.0f, 1.3f}};
    // The narrow bands from 0.3 to 0.45 and from 0.95 to 1.1 are the hoops.
    return Shapes::Lathe(profile, 7, [&](int row, int) { return row == 1 || row == 3 ? Iron : staves; });
}

Mesh Crate() {
    return Slab({}, {1.4f, 1.4f, 1.4f}, Plank.Shaded(1.1f)) +
           Slab({0.6f, 0, 0}, {0.26f, 1.46f, 1.5f}, Timber.Shaded(1.3f)).Mirrored() +
           Shapes::Beam({-0.55f, 1.4f, -0.55f}, {0.55f, 1.4f, 0.55f}, 0.24f, 0.1f, Timber.Shaded(1.3f));
}

Mesh Stores() {
    return Crate().Placed({-0.8f, 0, -0.4f}, 8) + Crate().Placed({0.8f, 0, -0.5f}, -6) +
           Crate().Scaled(0.85f).Placed({-0.1f, 1.4f, -0.45f}, 25) + Barrel().Moved(-0.5f, 0, 1.1f) +
           Barrel().Moved(0.9f, 0, 1.0f);
}

Mesh Table() {
    return Shapes::Cylinder(1.1f, 0.18f, 8, Plank.Shaded(1.15f)).Moved(0, 1.0f, 0) +
           Shapes::Cylinder(0.3f, 1.0f, 5, Timber) +
           Shapes::Cylinder(0.18f, 0.4f, 5, Canvas).Moved(0.4f, 1.18f, 0).Radial(2) +
           Shapes::Cylinder(0.4f, 0.6f, 6, Timber).Moved(0, 0, 1.7f).Radial(3);
}

Mesh Rowboat(Color paint) {
    const std::vector<Vector2> profile{{0.6f, -0.3f}, {1.0f, 0.55f}, {1.0f, 0.8f},
                                       {0.82f, 0.8f}, {0.62f, 0.2f}, {0.0f, 0.2f}};
    const std::array colors{Timber, paint, Canvas, Timber, Plank};
    // Half of an eighth of a turn brings flat sides, not corners, to the front and flanks. It must
    // come before the stretch below, which would otherwise run across the wrong axis.
    const Mesh hull = Shapes::Lathe(profile, 8, [&](int row, int) { return colors[row]; }).Rotated(0, 22.5f, 0);
    return hull.Scaled({1.05f, 1, 2.5f}) + Slab({0, 0.55f, 0.7f}, {1.5f, 0.12f, 0.4f}, Plank).Radial(2);
}

Mesh Buoy(Color paint) {
    // The foot lies at -0.4, so a buoy placed at sea level sits partly under water.
    const std::vector<Vector2> profile{{0.9f, -0.4f}, {1.1f, 0.4f}, {0.55f, 0.8f}, {0.35f, 1.7f}, {0.15f, 2.5f}};
    return Shapes::Lathe(profile, 8, [&](int row, int) { return row == 2 ? Canvas : paint; }) +
           Shapes::Sphere(0.35f, 6, Lamplight).WithMaterial(Material::Glow).Moved(0, 2.7f, 0);
}

} // namespace Art::Fittings
