/*
 * Builds solids as stacks of point rings skinned with quads. The shape functions work out rings or
 * a profile and pass them down to Loft, which closes each ring and hands the rows to Sheet, where
 * the quads are made. The winding of the rings decides which side is outside, so every ring source
 * here keeps to one direction. Shapes with a placement of their own are built upright about the
 * origin, then turned and moved.
 */
#include "Tools/Art/Kit/Shapes.h"

namespace Art::Shapes {
namespace {

// Even, so that one point falls at t = 0.5, where the full sag is reached.
constexpr int SaggingRopeSegments = 4;

QuadPainter Plain(Color color) {
    return [color](int, int) { return color; };
}

Points Rectangle(Vector2 size, float height) {
    const Vector2 half = size * 0.5f;
    return {{-half.x, height, half.y}, {half.x, height, half.y}, {half.x, height, -half.y}, {-half.x, height, -half.y}};
}

/// Takes Up to the direction, keeping the x axis level.
Quaternion Along(Vector3 direction) {
    // An up hint parallel to the direction would leave the roll undefined, so near-vertical
    // directions use Back instead.
    const bool isUpright = direction.Normalized().Horizontal().Magnitude() < 1e-3f;
    return Quaternion::LookRotation(direction, isUpright ? Vector3::Back : Vector3::Up) * Quaternion::Euler(90, 0, 0);
}

// Needs at least two points. The radius tapers by index, not by distance: from 2 to 1 over three
// points, the middle ring is 1.5 wherever it lies.
std::vector<Points> RingsAlong(const Points& path, float startRadius, float endRadius, int sides) {
    std::vector<Points> rings;
    Quaternion frame = Along(path[1] - path[0]);
    const size_t last = path.size() - 1;
    for (size_t index = 0; index <= last; ++index) {
        // Inner points take the line between their two neighbours, so a ring halves the bend; end
        // points take their only segment. The max keeps the unsigned index from wrapping below
        // zero.
        const Vector3 heading = path[std::min(index + 1, last)] - path[std::max<size_t>(index, 1) - 1];
        // Each frame is the previous one turned by the least needed, so the corners of successive
        // rings stay lined up and the tube does not twist.
        frame = Quaternion::FromToRotation(frame * Vector3::Up, heading) * frame;
        Points ring = Circle(Math::Lerp(startRadius, endRadius, static_cast<float>(index) / last), sides);
        for (Vector3& point : ring) {
            point = path[index] + frame * point;
        }
        rings.push_back(std::move(ring));
    }
    return rings;
}

} // namespace

Mesh Box(Vector3 size, Color color) {
    return Block(size.XZ(), size.XZ(), size.y, color).Moved(0, -size.y * 0.5f, 0);
}

Mesh Block(Vector2 baseSize, Vector2 topSize, float height, Color color) {
    return Loft({Rectangle(baseSize, 0.0f), Rectangle(topSize, height)}, color);
}

Mesh Cylinder(float radius, float height, int sides, Color color) {
    return Cone(radius, radius, height, sides, color);
}

Mesh Cone(float baseRadius, float topRadius, float height, int sides, Color color) {
    return Loft({Circle(baseRadius, sides), Circle(topRadius, sides, height)}, color);
}

Mesh Sphere(float radius, int sides, Color color) {
    const int bands = std::max(2, (sides + 1) / 2);
    std::vector<Vector2> profile;
    for (int band = 0; band <= bands; ++band) {
        const float angle = Math::Pi * band / bands;
        // The sine of a float Pi is not quite zero; an exact 0 shrinks the top ring to a point,
        // leaving no tiny hole.
        profile.push_back({band == bands ? 0.0f : std::sin(angle) * radius, -std::cos(angle) * radius});
    }
    return Lathe(profile, sides, color);
}

Mesh Torus(float radius, float tubeRadius, int sides, int tubeSides, Color color) {
    std::vector<Vector2> profile;
    for (int side = 0; side <= tubeSides; ++side) {
        // The modulo makes the last point exactly equal the first, so the tube closes without a
        // gap.
        const float angle = 2.0f * Math::Pi * (side % tubeSides) / tubeSides;
        profile.push_back({radius + std::cos(angle) * tubeRadius, std::sin(angle) * tubeRadius});
    }
    return Lathe(profile, sides, color);
}

Mesh Lathe(const std::vector<Vector2>& profile, int sides, Color color) {
    return Lathe(profile, sides, Plain(color));
}

Mesh Lathe(const std::vector<Vector2>& profile, int sides, const QuadPainter& paint) {
    std::vector<Points> rings;
    rings.reserve(profile.size());
    for (const Vector2 point : profile) {
        rings.push_back(Circle(point.x, sides, point.y));
    }
    return Loft(std::move(rings), paint);
}

Mesh Extrusion(std::vector<Vector2> outline, float height, Color color) {
    // Twice the signed area. The unit square (0,0), (1,0), (1,1), (0,1) gives +2 and is reversed,
    // since Loft needs clockwise rings.
    float anticlockwiseArea = 0.0f;
    for (size_t index = 0; index < outline.size(); ++index) {
        const Vector2 next = outline[(index + 1) % outline.size()];
        anticlockwiseArea += outline[index].x * next.y - next.x * outline[index].y;
    }
    if (anticlockwiseArea > 0.0f) {
        std::ranges::reverse(outline);
    }
    std::vector<Points> rings(2);
    for (const Vector2 point : outline) {
        rings[0].push_back(Vector3::FromXZ(point));
        rings[1].push_back(Vector3::FromXZ(point, height));
    }
    return Loft(rings, color);
}

Mesh Plate(const std::vector<Vector2>& outline, float thickness, Color color) {
    return Extrusion(outline, thickness, color).Deformed([thickness](Vector3 point) {
        // Cycling the axes is a pure rotation, so the outside stays outside. With thickness 0.2,
        // outline point (2, 1) ends at z = 2, y = 1, x = -0.1 and 0.1.
        return Vector3{point.y - thickness * 0.5f, point.z, point.x};
    });
}

Mesh Sheet(const std::vector<Points>& rows, const QuadPainter& paint) {
    Mesh mesh;
    for (int row = 0; row + 1 < std::ssize(rows); ++row) {
        const Points& lower = rows[row];
        const Points& upper = rows[row + 1];
        for (int column = 0; column + 1 < std::ssize(lower); ++column) {
            mesh.AddQuad(lower[column], lower[column + 1], upper[column + 1], upper[column], paint(row, column));
        }
    }
    return mesh;
}

Mesh Loft(std::vector<Points> rings, const QuadPainter& paint) {
    for (Points& ring : rings) {
        ring.push_back(ring.front());
    }
    return Sheet(rings, paint);
}

Mesh Loft(const std::vector<Points>& rings, Color color) {
    // This call closes its own copy of the rings, so the caps below get outlines without a
    // repeated point.
    Mesh mesh = Loft(rings, Plain(color));
    // The first cap faces away from the last, so its outline runs backwards.
    mesh.AddPolygon({rings.front().rbegin(), rings.front().rend()}, color);
    mesh.AddPolygon(rings.back(), color);
    return mesh;
}

Points Circle(float radius, int sides, float height) {
    Points ring;
    for (int side = 0; side < sides; ++side) {
        // The half step puts corners either side of +z: four sides give yaws of 45, 135, 225 and
        // 315 degrees. The radius reaches to the corners, not the flats.
        ring.push_back((Vector3::FromYaw(360.0f * (side + 0.5f) / sides) * radius).WithY(height));
    }
    return ring;
}

Mesh Beam(Vector3 from, Vector3 to, float width, float height, Color color) {
    const Vector2 section{width, height};
    return Block(section, section, Vector3::Distance(from, to), color).Rotated(Along(to - from)).Moved(from);
}

Mesh Spar(Vector3 from, Vector3 to, float fromRadius, float toRadius, int sides, Color color) {
    return Tube({from, to}, fromRadius, toRadius, sides, color);
}

Mesh Tube(const Points& path, float startRadius, float endRadius, int sides, Color color) {
    return Loft(RingsAlong(path, startRadius, endRadius, sides), color);
}

Mesh Rope(Vector3 from, Vector3 to, float radius, Color color, float sag) {
    // The curve's middle lies halfway between the chord's middle and the control point, so a sag
    // of 0.5 needs the control 1 lower.
    const Vector3 control = (from + to) * 0.5f + Vector3::Down * (2.0f * sag);
    const Points path = Arc(from, control, to, sag == 0.0f ? 1 : SaggingRopeSegments);
    // The sides of a three-sided tube meet at 120 degrees, so the crease angle must exceed that to
    // shade them as round.
    return Loft(RingsAlong(path, radius, radius, 3), Plain(color)).Smoothed(130.0f);
}

Points Arc(Vector3 from, Vector3 control, Vector3 to, int segments) {
    Points path;
    for (int segment = 0; segment <= segments; ++segment) {
        // Segments must be at least 1; the path gets one point more than that, both ends included.
        const float t = static_cast<float>(segment) / segments;
        path.push_back(Vector3::Lerp(Vector3::Lerp(from, control, t), Vector3::Lerp(control, to, t), t));
    }
    return path;
}

} // namespace Art::Shapes
