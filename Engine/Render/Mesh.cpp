#include "Engine/Render/Mesh.h"

namespace Engine {

MeshPtr Mesh::Create(std::vector<MeshVertex> vertices, std::vector<uint32_t> indices, std::vector<Part> parts) {
    if (parts.empty()) {
        parts.push_back({0, static_cast<uint32_t>(indices.size())});
    }
    if (std::ranges::any_of(indices, [&](uint32_t index) { return index >= vertices.size(); }) ||
        std::ranges::any_of(parts, [&](Part part) { return part.firstIndex + part.indexCount > indices.size(); })) {
        throw std::invalid_argument("A mesh refers to a vertex or an index that it does not have");
    }

    std::shared_ptr<Mesh> mesh(new Mesh());
    if (!vertices.empty()) {
        mesh->_bounds = {vertices.front().position, vertices.front().position};
    }
    for (const MeshVertex& vertex : vertices) {
        mesh->_bounds.Encapsulate(vertex.position);
    }
    mesh->_vertices = std::move(vertices);
    mesh->_indices = std::move(indices);
    mesh->_parts = std::move(parts);
    return mesh;
}

MeshPtr Mesh::CreatePlane(Vector2 size, Vector2Int cells) {
    std::vector<MeshVertex> vertices;
    std::vector<uint32_t> indices;
    const uint32_t row = cells.x + 1;
    for (int z = 0; z <= cells.y; ++z) {
        for (int x = 0; x <= cells.x; ++x) {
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
    points.reserve(_vertices.size());
    for (const MeshVertex& vertex : _vertices) {
        points.push_back(vertex.position);
    }
    std::ranges::sort(points, {}, [](Vector3 point) { return std::tuple(point.x, point.y, point.z); });
    points.erase(std::unique(points.begin(), points.end()), points.end());
    return points;
}

const Mesh& Mesh::Coarse(float detailSize) const {
    const int exponent = Math::Clamp(std::ilogb(detailSize), -8, 8);
    MeshPtr& coarse = _coarseByExponent[exponent];
    if (!coarse) {
        coarse = Clustered(std::ldexp(1.0f, exponent));
    }
    return *coarse;
}

MeshPtr Mesh::Clustered(float cellSize) const {
    std::vector<MeshVertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<Part> parts;
    for (const Part& part : _parts) {
        std::map<std::array<int, 3>, uint32_t> vertexInCell;
        const auto standIn = [&](uint32_t corner) {
            const MeshVertex& vertex = _vertices[_indices[corner]];
            const Vector3 cell = vertex.position / cellSize;
            const auto [entry, isNew] = vertexInCell.try_emplace(
                {Math::FloorToInt(cell.x), Math::FloorToInt(cell.y), Math::FloorToInt(cell.z)}, vertices.size());
            if (isNew) {
                vertices.push_back(vertex);
            }
            return entry->second;
        };

        const auto first = static_cast<uint32_t>(indices.size());
        for (uint32_t corner = part.firstIndex; corner + 2 < part.firstIndex + part.indexCount; corner += 3) {
            const auto [a, b, c] = std::array{standIn(corner), standIn(corner + 1), standIn(corner + 2)};
            if (a != b && b != c && c != a) {
                indices.insert(indices.end(), {a, b, c});
            }
        }
        parts.push_back({first, static_cast<uint32_t>(indices.size()) - first});
    }
    return Create(std::move(vertices), std::move(indices), std::move(parts));
}

} // namespace Engine
