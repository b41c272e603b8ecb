#pragma once

#include "Engine/Core/Bounds.h"
#include "Engine/Core/Color.h"
#include "Engine/Core/Object.h"

#include <map>
#include <memory>
#include <vector>

namespace Engine {

class Mesh;
using MeshPtr = std::shared_ptr<const Mesh>;

struct MeshVertex {
    Vector3 position;
    Vector3 normal = Vector3::Up;
    Color32 color{255, 255, 255, 255};
    Vector2 uv;
};

/// Triangles that never change, in one part for each material. Corners run clockwise as seen from the front.
class Mesh final : public Object {
public:
    struct Part {
        uint32_t firstIndex = 0;
        uint32_t indexCount = 0;
    };

    /// A square of the ground and the triangles that stand on it: in each part, a run of indices that follows the
    /// run of the column before.
    struct Column {
        Bounds bounds;
        std::vector<Part> parts;
    };

    /// A coarser copy of a mesh with the same parts, drawn in its place where the difference is too small to see.
    struct Level {
        MeshPtr mesh;
        float error = 0.0f; ///< How far its surface strays from the full mesh's at most, in the mesh's own units.
    };

    /// Without parts, all of it is one. Levels come from the finest to the coarsest, and each has as many parts.
    static MeshPtr Create(std::vector<MeshVertex> vertices, std::vector<uint32_t> indices, std::vector<Part> parts = {},
                          std::vector<Level> levels = {});

    /// A level rectangle about the origin, facing up, with u along x and v along z.
    static MeshPtr CreatePlane(Vector2 size, Vector2Int cells = {1, 1});

    const std::vector<MeshVertex>& Vertices() const { return *_vertices; }
    const std::vector<uint32_t>& Indices() const { return _indices; }
    const std::vector<Part>& Parts() const { return _parts; }
    const Bounds& GetBounds() const { return _bounds; }

    const std::vector<Level>& Levels() const { return _levels; }

    /// The coarsest of this mesh and its levels that strays from it by at most this much, in its own units.
    const Mesh& WithDetail(float allowedError) const;

    /// Each distinct position once, as a convex collider wants them.
    std::vector<Vector3> Points() const;

    /// The same parts without the detail that is much finer than this size: all that a shadow needs. Made once for
    /// each power of two.
    const Mesh& Coarse(float detailSize) const;

    /// The same triangles in square columns of this width on the mesh's own x-z grid, so that a view can leave out
    /// the columns that it does not see and still draw the rest of a part at once. A triangle stands where its middle
    /// lies. Made once for each width; its coarse versions keep the columns, and its levels are in columns too.
    MeshPtr InColumns(float width) const;

    /// Empty but for a mesh made by InColumns.
    const std::vector<Column>& Columns() const { return _columns; }

    /// For each triangle, the plane that it lies in, as its unit normal towards the side that sees its front, and in w
    /// how far the plane lies from the origin along that normal. Made when first asked for.
    const std::vector<Vector4>& FacePlanes() const;

private:
    /// Joins the vertices in each cell of a grid into one, and drops the triangles that this leaves without area.
    MeshPtr Clustered(float cellSize) const;

    static MeshPtr Create(std::shared_ptr<const std::vector<MeshVertex>> vertices, std::vector<uint32_t> indices,
                          std::vector<Part> parts, std::vector<Level> levels);

    /// Gives the mesh these columns, each with the bounds of its own triangles.
    static MeshPtr WithColumns(MeshPtr mesh, std::vector<Column> columns);

    Mesh() = default;

    std::shared_ptr<const std::vector<MeshVertex>> _vertices; ///< Shared with the same mesh in columns.
    std::vector<uint32_t> _indices;
    std::vector<Part> _parts;
    std::vector<Column> _columns;
    std::vector<Level> _levels;
    Bounds _bounds;
    mutable std::map<int, MeshPtr> _coarseByExponent;
    mutable std::map<float, MeshPtr> _inColumnsByWidth;
    mutable std::vector<Vector4> _facePlanes;
};

} // namespace Engine
