#pragma once

#include "Engine/Render/Backend/DrawQueue.h"
#include "Engine/Render/Backend/GlHandle.h"

namespace Engine {

/// Vertices and indices on the graphics card, laid out as the shaders' prelude expects them.
class GpuGeometry {
public:
    /// For the triangles that are made anew for each pass; see Upload.
    GpuGeometry();
    explicit GpuGeometry(const Mesh& mesh);

    void Upload(std::span<const BatchVertex> vertices, std::span<const uint32_t> indices);

    /// Makes it the source of the next draw, with the instances from this one on in a buffer of DrawQueue::Instance.
    void Bind(GLuint instanceBuffer, size_t firstInstance) const;

    /// Gives the vertex array that is bound these indices: a mesh's own, or the ones made anew for a pass.
    void BindIndices() const;

private:
    void BindBuffers() const;

    GlVertexArray _layout;
    GlBuffer _vertices;
    GlBuffer _indices;
};

} // namespace Engine
