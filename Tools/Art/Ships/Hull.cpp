/*
 * Builds the hull as surfaces stretched through points that HullForm supplies. Sweep is the core:
 * it asks a profile for points at each station along a deck and joins them into coloured bands,
 * which Shell, Topside and Floor use for the right half before mirroring it. Walls across the ship
 * come from CrossWall. The Planked functions write texture coordinates from positions, so they run
 * on meshes that already lie in the ship's coordinates.
 */
#include "Tools/Art/Ships/Hull.h"

#include "Tools/Art/Kit/Shapes.h"

namespace Art {
namespace {

using Shapes::Points;

constexpr float PlankWidth = 0.34f;
// Keeps the plank numbers positive below the water: a point at y = -1.7 is 5 planks down and gets
// 95.
constexpr float FirstPlank = 100.0f;
constexpr float RailOverhang = 0.08f;
constexpr float RailDepth = 0.12f;
constexpr float GunStrakeHeight = 0.84f;
constexpr float WaleHeight = 0.16f;
constexpr float BootTop = 0.26f;

/// A band of the side, from the one below it up to a level.
struct Strake {
    float top;
    Color color;
};

Mesh PlankedAlong(const Mesh& mesh, const std::function<Vector2(Vector3)>& place) {
    return mesh.Edited([&](Vertex& corner) {
        const Vector2 point = place(corner.position);
        corner.uv = {point.x, FirstPlank + point.y / PlankWidth};
    });
}

// Takes away the lift that sheer gives, so that the planks sweep up towards the ends along with
// the hull. As in Skin, the lift fades to nothing at 0.
Mesh PlankedSide(const Mesh& mesh, const HullForm& form) {
    return PlankedAlong(mesh, [&](Vector3 point) {
        return Vector2{point.z, point.y - form.Sheer(point.z) * Math::Clamp01(point.y / form.Design().freeboard)};
    });
}

Mesh PlankedAcross(const Mesh& mesh) {
    return PlankedAlong(mesh, [](Vector3 point) { return point.XY(); });
}

// Stops at the centreline, so that the sides can't cross where the bow is narrow. Floor passes an
// infinite distance to land exactly on it.
Vector3 Inset(Vector3 point, float distance) {
    return {std::max(0.0f, point.x - distance), point.y, point.z};
}

Vector3 Opposite(Vector3 point) {
    return point * Vector3{-1, 1, 1};
}

std::vector<Strake> Strakes(const HullForm& form, const Livery& livery) {
    const ShipDesign& design = form.Design();
    // Tops must rise, as each band starts where the last one ends, so gunDecks has to run from the
    // lowest up. The first entry is only a starting edge, and its colour is not used. The second
    // just adds a row of points that rounds the bottom. A gun deck at 1.5 puts its painted band
    // between 1.08 and 1.92.
    std::vector<Strake> strakes{{-form.Draught(), livery.bottom},
                                {-form.Draught() * 0.6f, livery.bottom},
                                {BootTop, livery.bottom},
                                {0.55f, livery.planks.Shaded(0.85f)}};
    for (const float level : design.gunDecks) {
        strakes.push_back({level - GunStrakeHeight * 0.5f, livery.planks});
        strakes.push_back({level + GunStrakeHeight * 0.5f, livery.strake});
    }
    strakes.push_back({design.freeboard - WaleHeight, livery.planks});
    strakes.push_back({design.freeboard, livery.wale});
    return strakes;
}

/// A surface through the same profile at every station of a stretch of the right side.
Mesh Sweep(const HullForm& form, const Deck& stretch, const std::function<Points(float z)>& profile,
           const std::vector<Color>& colors) {
    // Bands need one more edge than there are colours, and the profile must return at least that
    // many points. Each station adds one point to every row.
    std::vector<Points> rows(colors.size() + 1);
    for (const float z : form.Stations(stretch.from, stretch.to)) {
        const Points points = profile(z);
        for (size_t row = 0; row < rows.size(); ++row) {
            rows[row].push_back(points[row]);
        }
    }
    return Shapes::Sheet(rows, [&](int row, int) { return colors[row]; }).Smoothed(50.0f);
}

/// A wall across the ship between two levels, facing aft.
Mesh CrossWall(const HullForm& form, float z, float bottom, float top, Color color) {
    const Vector3 low = form.Skin(z, bottom);
    const Vector3 high = form.Skin(z, top);
    Mesh wall;
    wall.AddQuad(low, Opposite(low), Opposite(high), high, color);
    return PlankedAcross(wall);
}

Mesh Shell(const HullForm& form, const Livery& livery) {
    const std::vector<Strake> strakes = Strakes(form, livery);
    std::vector<Color> colors;
    Mesh transom;
    for (size_t index = 1; index < strakes.size(); ++index) {
        colors.push_back(strakes[index].color);
        // Cutting the transom at the same levels as the sides makes their edges meet point for
        // point.
        transom += CrossWall(form, form.Stern(), strakes[index - 1].top, strakes[index].top, colors.back());
    }
    const auto profile = [&](float z) {
        Points points;
        for (const Strake& strake : strakes) {
            points.push_back(form.Skin(z, strake.top));
        }
        return points;
    };
    Mesh side;
    for (const Deck& deck : form.Design().decks) {
        // Sweeping deck by deck puts a cross-section exactly at each deck's ends. The joined side
        // is then smoothed as a whole, and the transom is added afterwards to keep its hard
        // corners.
        side += Sweep(form, deck, profile, colors);
    }
    return PlankedSide(side.Smoothed(50.0f), form).Mirrored() + transom;
}

/// The side above the main deck, and the bulwark with its rail.
Mesh Topside(const HullForm& form, const Livery& livery, const Deck& deck) {
    const float base = form.Design().freeboard;
    const float level = base + deck.rise;
    const float top = level + HullForm::BulwarkHeight;
    // On a deck with rise 0 both of these equal its level, so the lower two bands have no height.
    // With a freeboard of 2 and a rise of 1.5, the trim runs from 2.34 to 2.46, which carries the
    // main deck's rail on along the raised side.
    const float paintTop = std::min(level, base + HullForm::BulwarkHeight - RailDepth);
    const float moulding = std::min(level, base + HullForm::BulwarkHeight);
    const auto outside = [&](float z) {
        return Points{form.Skin(z, base), form.Skin(z, paintTop), form.Skin(z, moulding), form.Skin(z, top)};
    };
    const auto rail = [&](float z) {
        const Vector3 outer = form.Skin(z, top) + Vector3::Right * RailOverhang;
        const Vector3 inner = Inset(form.Skin(z, top), HullForm::BulwarkThickness);
        return Points{outer + Vector3::Down * RailDepth, outer, inner};
    };
    const auto inside = [&](float z) {
        // Starts from the rail's own inner edge, so that no gap opens between the two.
        return Points{rail(z).back(), Inset(form.Skin(z, level), HullForm::BulwarkThickness)};
    };
    const Mesh planked = Sweep(form, deck, outside, {livery.strake, livery.trim, livery.strake}) +
                         Sweep(form, deck, inside, {livery.strake.Shaded(0.8f)});
    return (PlankedSide(planked, form) + Sweep(form, deck, rail, {livery.trim.Shaded(0.85f), livery.trim})).Mirrored();
}

/// Darker along the bulwarks, where less of the sky reaches it.
Mesh Floor(const HullForm& form, const Livery& livery, const Deck& deck) {
    constexpr float ShadedMargin = 0.6f;
    const float level = form.Design().freeboard + deck.rise;
    Points edge;
    const auto profile = [&](float z) {
        // The profile also records the deck's outer edge for the painting below, which finds these
        // corners by exact position. The recorded point must therefore stay the very one that goes
        // into the sheet.
        edge.push_back(Inset(form.Skin(z, level), HullForm::BulwarkThickness));
        return Points{edge.back(), Inset(edge.back(), ShadedMargin), Inset(edge.back(), Math::Infinity)};
    };
    const Mesh half = Sweep(form, deck, profile, {livery.deck, livery.deck}).Painted([&](const Vertex& corner) {
        return livery.deck.Shaded(std::ranges::count(edge, corner.position) > 0 ? 0.72f : 1.0f);
    });
    // Planks are counted by x here, so the halves are joined first; otherwise both would carry the
    // same numbers.
    return PlankedAlong(half.Mirrored(), [](Vector3 point) { return Vector2{point.z, point.x}; });
}

/// The wall under one end of a raised deck, and posts that close the bulwarks there.
Mesh Bulkhead(const HullForm& form, const Livery& livery, const Deck& deck, float z) {
    const float base = form.Design().freeboard;
    const float level = base + deck.rise;
    const Vector3 foot = Inset(form.Skin(z, base), HullForm::BulwarkThickness * 0.4f);
    const Vector3 head =
        Inset(form.Skin(z, level + HullForm::BulwarkHeight + 0.16f), HullForm::BulwarkThickness * 0.4f);
    // A cross wall faces aft, but the one at the fore end of a raised deck is seen from ahead, so
    // it needs both sides.
    return CrossWall(form, z, base, level, livery.planks).TwoSided() +
           Shapes::Beam(foot, head, 0.3f, 0.3f, livery.trim).Mirrored();
}

Mesh Taffrail(const HullForm& form, const Livery& livery) {
    const float level = form.DeckLevel(form.Stern());
    const Vector3 corner = form.Rail(form.Stern());
    return CrossWall(form, form.Stern(), level, level + HullForm::BulwarkHeight, livery.strake).TwoSided() +
           Shapes::Beam(corner, Opposite(corner), 0.28f, RailDepth, livery.trim);
}

Mesh StemAndRudder(const HullForm& form, const Livery& livery) {
    // The skin has no width at the bow, so these points lie on the centreline, and their z and y
    // alone give the stem its raked profile.
    const Vector3 foot = form.Skin(form.Bow(), -form.Draught());
    const Vector3 knee = form.Skin(form.Bow(), form.Design().freeboard);
    const Vector3 head = form.Rail(form.Bow());
    const Mesh stem = Shapes::Plate({{foot.z - 0.2f, foot.y},
                                     {foot.z + 0.2f, foot.y},
                                     {knee.z + 0.3f, knee.y},
                                     {head.z + 0.25f, head.y + 0.04f},
                                     {head.z - 0.25f, head.y + 0.04f},
                                     {knee.z - 0.2f, knee.y}},
                                    0.24f, livery.wale);
    const Vector3 heel = form.Skin(form.Stern(), -form.Draught());
    const Vector3 stock = form.Skin(form.Stern(), form.Design().freeboard * 0.75f);
    const float blade = 0.9f * form.Design().DetailScale();
    return stem + Shapes::Plate({{heel.z, heel.y},
                                 {stock.z, stock.y},
                                 {stock.z - 0.25f, stock.y},
                                 {heel.z - blade, 0.2f},
                                 {heel.z - blade, heel.y}},
                                0.18f, livery.wale);
}

} // namespace

Mesh BuildHull(const HullForm& form, const Livery& livery) {
    Mesh hull = Shell(form, livery) + Taffrail(form, livery) + StemAndRudder(form, livery);
    for (const Deck& deck : form.Design().decks) {
        hull += Topside(form, livery, deck) + Floor(form, livery, deck);
        for (const float end : {deck.from, deck.to}) {
            // The shell's transom ends at the freeboard, so the bulkhead at the stern also closes
            // the hull above it. The bow needs none, as the sides meet there.
            if (deck.rise > 0.0f && end < form.Bow()) {
                hull += Bulkhead(form, livery, deck, end);
            }
        }
    }
    return hull;
}

std::vector<Vector3> HullSection(const HullForm& form, float z, float topLevel) {
    Points outline;
    // Stops short of the keel, where the width is 0 and the two lowest points would coincide. Four
    // levels give eight points: up the right side, then down the left.
    for (const float level : {-form.Draught() * 0.95f, -form.Draught() * 0.6f, BootTop, topLevel}) {
        outline.push_back(form.Skin(z, level));
    }
    for (size_t index = outline.size(); index-- > 0;) {
        outline.push_back(Opposite(outline[index]));
    }
    return outline;
}

} // namespace Art
