#include "Tools/Art/Ships/Sail.h"

namespace Art {
namespace {

constexpr int Columns = 6;
constexpr int Rows = 4;
constexpr float MaxBelly = 2.0f;
constexpr float FootArch = 0.08f;  // Of the sail's height.
constexpr float BuntSwell = 0.35f; // How much fuller than the rest of the roll its middle is.
/// The roll's four folds lie flat on top, fore, below and aft of the spar, so that its top catches the sun and its
/// sides are shaded, like a bundle, rather than two slopes that are lit alike and read as a flat wing.
constexpr float FoldTurn = 45.0f;

constexpr Color Canvas = Color::White;
constexpr Color Dyed = Color::Hex(0x9A9AA6);

/// The colour of the triangle around a place, counted in panels from the middle of the head.
Color Dye(SailPattern pattern, Vector2 panel) {
    const float across = std::abs(panel.x);
    const bool isOddCloth = Math::FloorToInt(panel.x + Columns) % 2 == 1;
    const Color cloth = Canvas.Shaded(isOddCloth ? 0.95f : 1.0f);
    switch (pattern) {
    case SailPattern::Plain:
        return cloth;
    case SailPattern::Diamond:
        return across + std::abs(panel.y - Rows * 0.5f) < 1.0f ? Color::Hex(0x4F86D6) : cloth;
    case SailPattern::Ragged:
        return Math::FloorToInt(panel.x) == 1 && Math::FloorToInt(panel.y) == 1 ? cloth.Shaded(0.72f) : cloth;
    case SailPattern::Bordered:
        return across > Columns * 0.5f - 1.0f || panel.y > Rows - 1.0f ? Color::Hex(0xFFD45E) : cloth;
    case SailPattern::Striped:
        return isOddCloth ? Dyed : Canvas;
    case SailPattern::Chevron:
        return std::abs(panel.y + across - (Rows - 0.5f)) < 0.5f ? Dyed.Shaded(0.75f) : cloth;
    }
    return cloth;
}

/// The cloth as a flat grid whose texture coordinates are places. The panels' diagonals make diamonds about its
/// middle, so that patterns come out symmetrical.
Mesh Cloth(SailPattern pattern) {
    Mesh cloth;
    for (int row = 0; row < Rows; ++row) {
        for (int column = 0; column < Columns; ++column) {
            const Vector3 corner{column - Columns * 0.5f, static_cast<float>(row), 0};
            std::array quad{corner, corner + Vector3::Right, corner + Vector3{1, 1, 0}, corner + Vector3::Up};
            const bool pointsDown = row >= Rows / 2 || pattern == SailPattern::Chevron;
            if ((column >= Columns / 2) == pointsDown) {
                std::rotate(quad.begin(), quad.begin() + 1, quad.end());
            }
            cloth.AddQuad(quad[0], quad[1], quad[2], quad[3], Canvas);
        }
    }
    return cloth.PaintedByFace([pattern](const Triangle& face) { return Dye(pattern, face.Center().XY()); })
        .Edited([pattern](Vertex& corner) {
            const Vector3 panel = corner.position;
            const bool isTorn = pattern == SailPattern::Ragged && panel.y == Rows && Math::RoundToInt(panel.x) % 2 == 0;
            corner.uv = {panel.x / Columns + 0.5f, (panel.y - (isTorn ? 0.7f : 0.0f)) / Rows};
        });
}

Vector2 PackOffset(Vector3 offset) {
    const auto steps = [](float distance) { return Math::Round(distance * 32.0f) + 512.0f; };
    return {offset.y, steps(offset.x) * 1024.0f + steps(offset.z)};
}

float Bulge(float t) {
    return 4.0f * t * (1.0f - t);
}

} // namespace

Mesh Sail::Build(SailPattern pattern) const {
    Mesh sail = Cloth(pattern)
                    .Edited([this](Vertex& corner) { corner.position = SetAt(corner.uv); })
                    .Filtered([](const Triangle& face) { return face.AreaNormal().Magnitude() > 1e-4f; });
    if (Vector3::Dot(sail.triangles[Columns].AreaNormal(), leeward) < 0.0f) {
        sail = sail.Flipped();
    }
    return sail.Smoothed(90.0f).WithMaterial(Material::Sail).Edited([this](Vertex& corner) {
        const Vector2 place = corner.uv;
        corner.color = corner.color.Shaded(0.9f + 0.1f * Bulge(place.y * 0.8f)).WithAlpha(DepthAt(place) / MaxBelly);
        corner.uv = PackOffset(FurledAt(place) - corner.position);
    });
}

float Sail::DepthAt(Vector2 place) const {
    const float middle = Bulge(place.y * (hasLooseFoot ? 0.93f : 1.0f));
    const float leech = Bulge(place.y) * 0.4f;
    return belly * Math::Lerp(leech, middle, Bulge(place.x));
}

Vector3 Sail::SetAt(Vector2 place) const {
    const float drop = place.y * (1.0f - (hasLooseFoot ? FootArch * Bulge(place.x) : 0.0f));
    return Vector3::Lerp(Vector3::Lerp(headFrom, headTo, place.x), Vector3::Lerp(footFrom, footTo, place.x), drop) +
           leeward * DepthAt(place);
}

Vector3 Sail::FurledAt(Vector2 place) const {
    // The cloth winds once round the head, pinched by a gasket at every other seam. Most of it is gathered in the
    // middle, where the bunt swells and sags under the spar: even on the smallest boat a furled sail still reads as
    // canvas, and not as a bare spar.
    const bool isPinched = Math::RoundToInt(place.x * Columns) % 2 == 0;
    const float bunt = Bulge(place.x);
    const float radius = rollRadius * (isPinched ? 0.45f + 0.3f * bunt : 1.0f) * (1.0f + BuntSwell * bunt);
    const Vector3 axis = (headTo - headFrom).Normalized();
    const Vector3 spoke = Quaternion::AngleAxis(360.0f * place.y + FoldTurn, axis) * Vector3::Cross(axis, leeward);
    const Vector3 sag = Vector3::Down * (rollRadius * BuntSwell * bunt * 0.5f);
    return Vector3::Lerp(headFrom, headTo, place.x) + sag + spoke * radius;
}

} // namespace Art
