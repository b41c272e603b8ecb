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
    for (const MeshVertex& vertex : _vertices) {
        points.push_back(vertex.position);
    }
    std::ranges::sort(points, {}, [](Vector3 point) { return std::tuple(point.x, point.y, point.z); });
    points.erase(std::unique(points.begin(), points.end()), points.end());
    return points;
}

} // namespace Engine
