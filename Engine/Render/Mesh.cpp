#include "Engine/Render/Mesh.h"

namespace Engine {

MeshPtr Mesh::Create(std::vector<MeshVertex> vertices, std::vector<uint32_t> indices, std::vector<Part> parts,
                     std::vector<Level> levels) {
    // Meshes live as long as their models, mostly for the whole run: room that a builder reserved beyond what it used
    // would be kept as long.
    vertices.shrink_to_fit();
    return Create(std::make_shared<const std::vector<MeshVertex>>(std::move(vertices)), std::move(indices),
                  std::move(parts), std::move(levels));
}

MeshPtr Mesh::Create(std::shared_ptr<const std::vector<MeshVertex>> vertices, std::vector<uint32_t> indices,
                     std::vector<Part> parts, std::vector<Level> levels) {
    if (parts.empty()) {
        parts.push_back({0, static_cast<uint32_t>(indices.size())});
    }
    // Checked once here, so that the loops elsewhere can index vertices and indices without
    // looking again.
    if (std::ranges::any_of(indices, [&](uint32_t index) { return index >= vertices->size(); }) ||
        std::ranges::any_of(parts, [&](Part part) { return part.firstIndex + part.indexCount > indices.size(); })) {
        throw std::invalid_argument("A mesh refers to a vertex or an index that it does not have");
    }
    for (size_t level = 0; level < levels.size(); ++level) {
        // The first level is measured against 0, so a negative error is refused, and so is NaN.
        // Equal errors may follow one another.
        const bool isOrdered = levels[level].error >= (level == 0 ? 0.0f : levels[level - 1].error);
        if (!levels[level].mesh || levels[level].mesh->Parts().size() != parts.size() || !isOrdered) {
            throw std::invalid_argument("A mesh's levels must have its parts, and stray further one after another");
        }
    }

    std::shared_ptr<Mesh> mesh(new Mesh());
    if (!vertices->empty()) {
        // Begins at a real vertex, so that the origin is not drawn into the bounds of a mesh that
        // lies away from it.
        mesh->_bounds = {vertices->front().position, vertices->front().position};
    }
    for (const MeshVertex& vertex : *vertices) {
        mesh->_bounds.Encapsulate(vertex.position);
    }
    mesh->_vertices = std::move(vertices);
    mesh->_indices = std::move(indices);
    mesh->_indices.shrink_to_fit();
    mesh->_parts = std::move(parts);
    mesh->_levels = std::move(levels);
    return mesh;
}

const Mesh& Mesh::WithDetail(float allowedError) const {
    // Goes from the coarsest back. With errors of 0.1 and 0.5, an allowance of 0.3 passes over the
    // second level and takes the first; one of 0.05 falls through to the full mesh.
    for (auto level = _levels.rbegin(); level != _levels.rend(); ++level) {
        if (level->error <= allowedError) {
            return *level->mesh;
        }
    }
    return *this;
}

MeshPtr Mesh::CreatePlane(Vector2 size, Vector2Int cells) {
    std::vector<MeshVertex> vertices;
    std::vector<uint32_t> indices;
    const uint32_t row = cells.x + 1;
    for (int z = 0; z <= cells.y; ++z) {
        for (int x = 0; x <= cells.x; ++x) {
            // The last row and column of vertices begin no cell. For a single cell a row is 2
            // vertices long, and corner 0 gives the triangles 0, 2, 3 and 0, 3, 1, both clockwise
            // from above.
            if (x < cells.x && z < cells.y) {
                const auto corner = static_cast<uint32_t>(vertices.size());
                indices.insert(indices.end(),
                               {corner, corner + row, corner + row + 1, corner, corner + row + 1, corner + 1});
            }
            const Vector2 uv{static_cast<float>(x) / cells.x, static_cast<float>(z) / cells.y};
            vertices.push_back({.position = Vector3::FromXZ((uv - Vector2::One * 0.5f) * size), .uv = uv});
        }
    }
    return Create(std::move(vertices), std::move(indices));
}

std::vector<Vector3> Mesh::Points() const {
    std::vector<Vector3> points;
    points.reserve(_vertices->size());
    for (const MeshVertex& vertex : *_vertices) {
        points.push_back(vertex.position);
    }
    // Sorting brings equal positions together, since unique only drops neighbours.
    std::ranges::sort(points, {}, [](Vector3 point) { return std::tuple(point.x, point.y, point.z); });
    points.erase(std::unique(points.begin(), points.end()), points.end());
    return points;
}

const Mesh& Mesh::Coarse(float detailSize) const {
    // Rounds down to a power of two: a size of 0.3 gives exponent -2 and cells of 0.25. The clamp
    // bounds the cells to between 1/256 and 256, and the cache to 17 meshes.
    const int exponent = Math::Clamp(std::ilogb(detailSize), -8, 8);
    MeshPtr& coarse = _coarseByExponent[exponent];
    if (!coarse) {
        coarse = Clustered(std::ldexp(1.0f, exponent));
    }
    return *coarse;
}

MeshPtr Mesh::InColumns(float width) const {
    // Written as a negation so that NaN is refused too; as a key it would upset the order of the
    // map.
    if (!(width > 0.0f)) {
        throw std::invalid_argument("A mesh's columns need a width above 0");
    }
    // References into a map stay valid as it grows, so this entry can be filled in at the end.
    MeshPtr& columned = _inColumnsByWidth[width];
    if (columned) {
        return columned;
    }

    using Cell = std::array<int, 2>;
    const auto cellOf = [&](uint32_t corner) {
        Vector3 middle;
        for (uint32_t offset = 0; offset < 3; ++offset) {
            middle += (*_vertices)[_indices[corner + offset]].position;
        }
        // Divides by three for the average of the corners and by the width for the cell in one
        // step. Corner x values that sum to 30 with a width of 4 give 2.5, which is column 2.
        middle /= 3.0f * width;
        return Cell{Math::FloorToInt(middle.x), Math::FloorToInt(middle.z)};
    };
    // For each column, in the order of its cell, and each part, the first corners of its triangles.
    std::map<Cell, std::vector<std::vector<uint32_t>>> triangles;
    for (size_t part = 0; part < _parts.size(); ++part) {
        for (uint32_t corner = _parts[part].firstIndex; corner + 2 < _parts[part].firstIndex + _parts[part].indexCount;
             corner += 3) {
            std::vector<std::vector<uint32_t>>& column = triangles[cellOf(corner)];
            // Makes a list for every part, even those without a triangle here, so that all columns
            // can be indexed by part below.
            column.resize(_parts.size());
            column[part].push_back(corner);
        }
    }

    std::vector<uint32_t> indices;
    indices.reserve(_indices.size());
    std::vector<Part> parts;
    std::vector<Column> columns(triangles.size());
    // Parts outside and columns inside keep each part in one unbroken run, which can still be
    // drawn at once, while each column owns a slice of it. The map is walked in the same order
    // each time, so a column's number means the same cell in every part.
    for (size_t part = 0; part < _parts.size(); ++part) {
        parts.push_back({static_cast<uint32_t>(indices.size()), 0});
        for (size_t column = 0; const auto& [cell, inColumn] : triangles) {
            Part& run = columns[column++].parts.emplace_back(Part{static_cast<uint32_t>(indices.size()), 0});
            for (const uint32_t corner : inColumn[part]) {
                indices.insert(indices.end(), {_indices[corner], _indices[corner + 1], _indices[corner + 2]});
            }
            run.indexCount = static_cast<uint32_t>(indices.size()) - run.firstIndex;
        }
        parts.back().indexCount = static_cast<uint32_t>(indices.size()) - parts.back().firstIndex;
    }
    std::vector<Level> levels;
    for (const Level& level : _levels) {
        levels.push_back({level.mesh->InColumns(width), level.error});
    }
    // The same vertices, shared.
    columned =
        WithColumns(Create(_vertices, std::move(indices), std::move(parts), std::move(levels)), std::move(columns));
    return columned;
}

MeshPtr Mesh::WithColumns(MeshPtr mesh, std::vector<Column> columns) {
    for (Column& column : columns) {
        // Stays empty until the first triangle corner, so a column whose triangles were all
        // dropped by Clustered gets default bounds.
        std::optional<Bounds> bounds;
        for (const Part& run : column.parts) {
            for (uint32_t index = run.firstIndex; index < run.firstIndex + run.indexCount; ++index) {
                const Vector3 position = (*mesh->_vertices)[mesh->_indices[index]].position;
                bounds = bounds.value_or(Bounds{position, position});
                bounds->Encapsulate(position);
            }
        }
        column.bounds = bounds.value_or(Bounds());
    }
    // Casting const away is allowed because Create made the object as a non-const Mesh.
    std::const_pointer_cast<Mesh>(mesh)->_columns = std::move(columns);
    return mesh;
}

const std::vector<Vector4>& Mesh::FacePlanes() const {
    // A full list has one plane for each triangle. A mesh without triangles matches at once with
    // an empty list.
    if (_facePlanes.size() == _indices.size() / 3) {
        return _facePlanes;
    }
    _facePlanes.reserve(_indices.size() / 3);
    for (size_t corner = 0; corner + 2 < _indices.size(); corner += 3) {
        const auto [a, b, c] =
            std::array{(*_vertices)[_indices[corner]].position, (*_vertices)[_indices[corner + 1]].position,
                       (*_vertices)[_indices[corner + 2]].position};
        // Clockwise seen from the front, in a left-handed space: the cross product points at the one who sees it.
        const Vector3 normal = Vector3::Cross(b - a, c - a).Normalized();
        _facePlanes.push_back({normal.x, normal.y, normal.z, Vector3::Dot(normal, a)});
    }
    return _facePlanes;
}

MeshPtr Mesh::Clustered(float cellSize) const {
    std::vector<MeshVertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<Part> parts;
    std::vector<Column> columns(_columns.size());
    for (size_t part = 0; part < _parts.size(); ++part) {
        // Begun afresh for each part, so vertices are never joined across two materials.
        std::map<std::array<int, 3>, uint32_t> vertexInCell;
        const auto standIn = [&](uint32_t corner) {
            const MeshVertex& vertex = (*_vertices)[_indices[corner]];
            const Vector3 cell = vertex.position / cellSize;
            // The first vertex met in a cell stands for all later ones, with its own position,
            // normal, color and uv. The size passed here is the index that it gets when it is
            // pushed.
            const auto [entry, isNew] = vertexInCell.try_emplace(
                {Math::FloorToInt(cell.x), Math::FloorToInt(cell.y), Math::FloorToInt(cell.z)}, vertices.size());
            if (isNew) {
                vertices.push_back(vertex);
            }
            return entry->second;
        };
        const auto keep = [&](Part run) {
            const auto first = static_cast<uint32_t>(indices.size());
            for (uint32_t corner = run.firstIndex; corner + 2 < run.firstIndex + run.indexCount; corner += 3) {
                const auto [a, b, c] = std::array{standIn(corner), standIn(corner + 1), standIn(corner + 2)};
                // Two corners in one cell have become the same vertex, which leaves the triangle
                // no area.
                if (a != b && b != c && c != a) {
                    indices.insert(indices.end(), {a, b, c});
                }
            }
            return Part{first, static_cast<uint32_t>(indices.size()) - first};
        };

        // The columns' runs follow one another through the part, and so do what is kept of them.
        const auto first = static_cast<uint32_t>(indices.size());
        if (_columns.empty()) {
            keep(_parts[part]);
        }
        for (size_t column = 0; column < _columns.size(); ++column) {
            columns[column].parts.push_back(keep(_columns[column].parts[part]));
        }
        parts.push_back({first, static_cast<uint32_t>(indices.size()) - first});
    }
    MeshPtr coarse = Create(std::move(vertices), std::move(indices), std::move(parts));
    return _columns.empty() ? coarse : WithColumns(std::move(coarse), std::move(columns));
}

} // namespace Engine
