/*
 * Builds lists of triangles and makes changed copies of them. Only the Add methods and += alter a
 * mesh in place; the others return a new one, many by way of Edited, which visits each corner, or
 * Filtered, which picks faces. Triangles share no corners, so Smoothed finds neighbours by
 * position. The order of a triangle's corners decides where AreaNormal points, so whatever mirrors
 * a mesh must also reverse that order.
 */
#include "Tools/Art/Kit/Mesh.h"

namespace Art {
namespace {

// Compared with the length of the cross product, so faces of up to half this area are dropped.
constexpr float MinDoubleArea = 1e-7f;
constexpr float WeldCellsPerUnit = 2000.0f;

/// Unlike Vector3::Normalized, this keeps the direction of the tiniest faces.
Vector3 Unit(Vector3 vector) {
    const float length = vector.Magnitude();
    // A vector without length gives up instead of a division by zero.
    return length > 0.0f ? vector / length : Vector3::Up;
}

bool HasArea(const Triangle& triangle) {
    return triangle.AreaNormal().Magnitude() > MinDoubleArea;
}

void ShadeFlat(Triangle& triangle) {
    const Vector3 normal = Unit(triangle.AreaNormal());
    for (Vertex& corner : triangle.corners) {
        corner.normal = normal;
    }
}

// Corners that round to the same cell count as one place: x = 0.1001 and 0.1002 give 200.2 and
// 200.4, both cell 200, while 0.1003 gives 200.6 and cell 201.
std::array<int, 3> WeldCell(Vector3 position) {
    const Vector3 cell = position * WeldCellsPerUnit;
    return {Math::RoundToInt(cell.x), Math::RoundToInt(cell.y), Math::RoundToInt(cell.z)};
}

Vertex Blend(const Vertex& from, const Vertex& to, float t) {
    // A mix of two unit normals is shorter than one, about 0.71 halfway between perpendicular
    // ones, so it is brought back to unit length.
    return {Vector3::Lerp(from.position, to.position, t), Unit(Vector3::Lerp(from.normal, to.normal, t)),
            Color::Lerp(from.color, to.color, t), Vector2::Lerp(from.uv, to.uv, t)};
}

/// Whether the corner at index can be cut off the outline: it is convex and covers no other corner.
bool IsEar(const std::vector<Vector3>& outline, size_t index, Vector3 normal) {
    const Vector3 a = outline[(index + outline.size() - 1) % outline.size()];
    const Vector3 b = outline[index];
    const Vector3 c = outline[(index + 1) % outline.size()];
    // Positive where the point lies to the left of the way from one corner to the next, seen with
    // the normal towards the viewer.
    const auto turn = [normal](Vector3 from, Vector3 to, Vector3 point) {
        return Vector3::Dot(Vector3::Cross(to - from, point - from), normal);
    };
    // A straight corner, with a turn of zero, also passes; AddTriangle then drops its empty face.
    // Points equal to the ear's own corners are skipped, so an outline may visit a place twice
    // without blocking itself.
    return turn(a, b, c) >= 0.0f && std::ranges::none_of(outline, [&](Vector3 point) {
               const bool isOwnCorner = point == a || point == b || point == c;
               return !isOwnCorner && turn(a, b, point) >= 0.0f && turn(b, c, point) >= 0.0f &&
                      turn(c, a, point) >= 0.0f;
           });
}

} // namespace

Vector3 Triangle::Center() const {
    return (corners[0].position + corners[1].position + corners[2].position) / 3.0f;
}

Vector3 Triangle::AreaNormal() const {
    return Vector3::Cross(corners[1].position - corners[0].position, corners[2].position - corners[0].position);
}

void Mesh::AddTriangle(Vector3 a, Vector3 b, Vector3 c, Color color) {
    Triangle triangle{{Vertex{a, {}, color}, Vertex{b, {}, color}, Vertex{c, {}, color}}};
    // A face without area has no usable normal and is left out silently, so a call need not add
    // anything.
    if (HasArea(triangle)) {
        ShadeFlat(triangle);
        triangles.push_back(triangle);
    }
}

void Mesh::AddQuad(Vector3 a, Vector3 b, Vector3 c, Vector3 d, Color color) {
    // The quad is split from a to c. If two neighbouring corners coincide, one half has no area
    // and a single triangle remains.
    AddTriangle(a, b, c, color);
    AddTriangle(a, c, d, color);
}

void Mesh::AddPolygon(std::vector<Vector3> outline, Color color) {
    Vector3 normal;
    for (size_t index = 2; index < outline.size(); ++index) {
        // In this sum the parts of the fan that lie outside a concave outline count negatively, so
        // the total still points the way the outline winds.
        normal += Vector3::Cross(outline[index - 1] - outline[0], outline[index] - outline[0]);
    }
    while (outline.size() >= 3) {
        const size_t count = outline.size();
        size_t ear = 0;
        // The search settles for the last corner if none is an ear, so each round removes one and
        // the loop ends for any outline. Six corners take four rounds.
        while (ear + 1 < count && !IsEar(outline, ear, normal)) {
            ++ear;
        }
        AddTriangle(outline[(ear + count - 1) % count], outline[ear], outline[(ear + 1) % count], color);
        outline.erase(outline.begin() + static_cast<ptrdiff_t>(ear));
    }
}

Mesh& Mesh::operator+=(const Mesh& other) {
    triangles.insert(triangles.end(), other.triangles.begin(), other.triangles.end());
    return *this;
}

Bounds Mesh::GetBounds() const {
    // Starting from a real corner keeps the origin out of the box of a mesh that lies far from it.
    // An empty mesh gives a point at the origin.
    Bounds bounds = Bounds::FromCenter(IsEmpty() ? Vector3::Zero : triangles[0].corners[0].position, Vector3::Zero);
    for (const Triangle& triangle : triangles) {
        for (const Vertex& corner : triangle.corners) {
            bounds.Encapsulate(corner.position);
        }
    }
    return bounds;
}

Mesh Mesh::Moved(Vector3 offset) const {
    return Edited([offset](Vertex& corner) { corner.position += offset; });
}

Mesh Mesh::Rotated(Quaternion rotation) const {
    return Edited([rotation](Vertex& corner) {
        corner.position = rotation * corner.position;
        corner.normal = rotation * corner.normal;
    });
}

Mesh Mesh::Scaled(Vector3 factors) const {
    // A normal scales by the other two factors, which needs no division and so allows a factor of
    // zero. With factors (2, 1, 1) the normal (1, 1, 0) becomes (1, 2, 0), still at right angles
    // to the edge (1, -1, 0), now (2, -1, 0).
    const Vector3 normalFactors{factors.y * factors.z, factors.x * factors.z, factors.x * factors.y};
    const Mesh scaled = Edited([&](Vertex& corner) {
        corner.position = corner.position * factors;
        corner.normal = Unit(corner.normal * normalFactors);
    });
    // An odd number of negative factors mirrors the mesh. With (-1, 1, 1) the normal (1, 0, 0)
    // comes out of the step above unchanged; Flipped turns it to (-1, 0, 0) and reverses the
    // corners to match.
    return factors.x * factors.y * factors.z < 0.0f ? scaled.Flipped() : scaled;
}

Mesh Mesh::Radial(int copies) const {
    Mesh result;
    for (int copy = 0; copy < copies; ++copy) {
        // Four copies stand at 0, 90, 180 and 270 degrees; a full turn would repeat the first.
        result += Rotated(0, 360.0f * copy / copies, 0);
    }
    return result;
}

Mesh Mesh::Flipped() const {
    Mesh result = Edited([](Vertex& corner) { corner.normal = -corner.normal; });
    for (Triangle& triangle : result.triangles) {
        std::swap(triangle.corners[1], triangle.corners[2]);
    }
    return result;
}

Mesh Mesh::Deformed(const std::function<Vector3(Vector3)>& move) const {
    // Moving corners can flatten a face, so those are removed before the shading needs a
    // direction. Flat shading replaces earlier normals, so smoothing has to come after this.
    Mesh result = Edited([&](Vertex& corner) { corner.position = move(corner.position); }).Filtered(HasArea);
    std::ranges::for_each(result.triangles, ShadeFlat);
    return result;
}

Mesh Mesh::Smoothed(float creaseAngle) const {
    struct Face {
        Vector3 normal;
        float cornerAngle;
    };
    // The first pass gathers the faces that meet at each place, the second averages them for each
    // corner.
    std::map<std::array<int, 3>, std::vector<Face>> facesAt;
    for (const Triangle& triangle : triangles) {
        for (size_t index = 0; index < 3; ++index) {
            const Vector3 corner = triangle.corners[index].position;
            const float angle = Vector3::Angle(Unit(triangle.corners[(index + 1) % 3].position - corner),
                                               Unit(triangle.corners[(index + 2) % 3].position - corner));
            // The angle is the face's weight, so a square side counts the same at a corner whether
            // one triangle of 90 degrees or two of 45 meet there.
            facesAt[WeldCell(corner)].push_back({Unit(triangle.AreaNormal()), angle});
        }
    }

    // At a crease angle of 60 degrees the least product is 0.5, so the sides of a box, whose
    // product is 0, keep their sharp edge.
    const float minAgreement = std::cos(creaseAngle * Math::Deg2Rad);
    Mesh result = *this;
    for (Triangle& triangle : result.triangles) {
        const Vector3 own = Unit(triangle.AreaNormal());
        for (Vertex& corner : triangle.corners) {
            Vector3 sum;
            for (const Face& face : facesAt[WeldCell(corner.position)]) {
                // Agreement is measured against this triangle's own normal, so corners at one
                // place can end up with different normals across a crease.
                if (Vector3::Dot(face.normal, own) >= minAgreement) {
                    sum += face.normal * face.cornerAngle;
                }
            }
            // With a crease angle of 0, rounding can shut out even the face itself, and opposite
            // faces can cancel; either way the flat normal stays.
            corner.normal = sum == Vector3::Zero ? own : Unit(sum);
        }
    }
    return result;
}

Mesh Mesh::Painted(Color color) const {
    return Edited([color](Vertex& corner) { corner.color = color; });
}

Mesh Mesh::Painted(const std::function<Color(const Vertex&)>& paint) const {
    return Edited([&](Vertex& corner) { corner.color = paint(corner); });
}

Mesh Mesh::PaintedByFace(const std::function<Color(const Triangle&)>& paint) const {
    Mesh result = *this;
    for (Triangle& triangle : result.triangles) {
        const Color color = paint(triangle);
        for (Vertex& corner : triangle.corners) {
            corner.color = color;
        }
    }
    return result;
}

Mesh Mesh::WithMaterial(Material material) const {
    Mesh result = *this;
    for (Triangle& triangle : result.triangles) {
        triangle.material = material;
    }
    return result;
}

Mesh Mesh::Filtered(const std::function<bool(const Triangle&)>& keep) const {
    Mesh result;
    std::ranges::copy_if(triangles, std::back_inserter(result.triangles), keep);
    return result;
}

Mesh Mesh::Clipped(Vector3 planePoint, Vector3 planeNormal) const {
    Mesh result;
    for (const Triangle& triangle : triangles) {
        std::vector<Vertex> kept;
        for (size_t index = 0; index < 3; ++index) {
            const Vertex& from = triangle.corners[index];
            const Vertex& to = triangle.corners[(index + 1) % 3];
            // What lies on the plane or behind its normal is kept. Only signs and ratios of the
            // heights matter, so the normal need not have unit length.
            const float fromHeight = Vector3::Dot(from.position - planePoint, planeNormal);
            const float toHeight = Vector3::Dot(to.position - planePoint, planeNormal);
            if (fromHeight <= 0.0f) {
                kept.push_back(from);
            }
            // A corner on the plane makes the product zero and has been kept already, so it is not
            // added twice. Heights of -1 and 3 put the cut at -1 / (-1 - 3) = 0.25 of the way.
            if (fromHeight * toHeight < 0.0f) {
                kept.push_back(Blend(from, to, fromHeight / (fromHeight - toHeight)));
            }
        }
        // One corner behind the plane leaves three points and one triangle, two leave four points
        // and two triangles. Fewer than three points make none. The cut itself is not closed with
        // new faces.
        for (size_t index = 2; index < kept.size(); ++index) {
            result.triangles.push_back({{kept[0], kept[index - 1], kept[index]}, triangle.material});
        }
    }
    return result.Filtered(HasArea);
}

Mesh Mesh::Edited(const std::function<void(Vertex&)>& edit) const {
    Mesh result = *this;
    for (Triangle& triangle : result.triangles) {
        for (Vertex& corner : triangle.corners) {
            // The edit runs once per triangle corner, so a place shared by several faces is edited
            // several times and needs the same result each time to stay joined.
            edit(corner);
        }
    }
    return result;
}

} // namespace Art
