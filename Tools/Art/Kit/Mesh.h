#pragma once

#include "Engine/Core/Bounds.h"
#include "Engine/Core/Color.h"
#include "Engine/Core/Quaternion.h"

#include <array>
#include <functional>
#include <vector>

namespace Art {

using Engine::Bounds;
using Engine::Color;
using Engine::Quaternion;
using Engine::Vector2;
using Engine::Vector3;
namespace Math = Engine::Math;

/// Written as the material's name, which picks the shader in the game.
enum class Material { Solid, Hull, Sail, Flag, Glow, Lava };

struct Vertex {
    Vector3 position;
    Vector3 normal;
    Color color;
    Vector2 uv;
};

/// Its outside is towards Cross(b - a, c - a): the corners run clockwise as seen from there.
struct Triangle {
    std::array<Vertex, 3> corners;
    Material material = Material::Solid;

    Vector3 Center() const;

    /// Its length is twice the triangle's area.
    Vector3 AreaNormal() const;
};

/// Coloured triangles in the engine's space, flat-shaded until smoothed. Meshes are values: each past-tense method
/// returns a changed copy, so a model reads as `mesh += Shapes::Box(size, oak).Rotated(0, 30, 0).Moved(place)`.
class Mesh {
public:
    std::vector<Triangle> triangles;

    /// Corners run clockwise as seen from outside. Triangles without area are dropped.
    void AddTriangle(Vector3 a, Vector3 b, Vector3 c, Color color);
    void AddQuad(Vector3 a, Vector3 b, Vector3 c, Vector3 d, Color color);

    /// A roughly flat outline that does not cross itself; it may be concave.
    void AddPolygon(std::vector<Vector3> outline, Color color);

    Mesh& operator+=(const Mesh& other);
    friend Mesh operator+(Mesh first, const Mesh& second) { return std::move(first += second); }

    bool IsEmpty() const { return triangles.empty(); }
    Bounds GetBounds() const;

    Mesh Moved(Vector3 offset) const;
    Mesh Moved(float x, float y, float z) const { return Moved({x, y, z}); }
    Mesh Rotated(Quaternion rotation) const;
    Mesh Rotated(float x, float y, float z) const { return Rotated(Quaternion::Euler(x, y, z)); }

    /// A negative factor mirrors; the outside stays outside.
    Mesh Scaled(Vector3 factors) const;
    Mesh Scaled(float factor) const { return Scaled(Vector3::One * factor); }

    /// Turned about Up by yaw degrees, then moved.
    Mesh Placed(Vector3 position, float yaw) const { return Rotated(0, yaw, 0).Moved(position); }

    /// This mesh together with its mirror image across x = 0.
    Mesh Mirrored() const { return *this + Scaled({-1, 1, 1}); }

    /// Copies turned evenly about Up.
    Mesh Radial(int copies) const;

    /// Inside out.
    Mesh Flipped() const;
    Mesh TwoSided() const { return *this + Flipped(); }

    /// Every corner moved by a function of its position; shading becomes flat.
    Mesh Deformed(const std::function<Vector3(Vector3)>& move) const;

    /// Faces that meet at less than the crease angle, in degrees, are shaded as one curved surface.
    Mesh Smoothed(float creaseAngle = 65.0f) const;

    Mesh Painted(Color color) const;
    Mesh Painted(const std::function<Color(const Vertex&)>& paint) const;
    Mesh PaintedByFace(const std::function<Color(const Triangle&)>& paint) const;
    Mesh WithMaterial(Material material) const;

    /// Only the triangles that pass the test.
    Mesh Filtered(const std::function<bool(const Triangle&)>& keep) const;

    /// Only what lies behind the plane; triangles that cross it are cut, and the cut is left open.
    Mesh Clipped(Vector3 planePoint, Vector3 planeNormal) const;

    /// The general form of the above: any change to every corner.
    Mesh Edited(const std::function<void(Vertex&)>& edit) const;
};

} // namespace Art
