/*
 * Keeps a vertex array with its own vertex and index buffers, and describes the per-vertex
 * attributes to it once, at construction. The per-instance attributes are pointed at the caller's
 * buffer by Bind, before each draw. Since a vertex array remembers its index buffer, whoever swaps
 * that with BindIndices must put it back.
 */
#include "Engine/Render/Backend/GpuGeometry.h"

#include "Engine/Render/Mesh.h"

namespace Engine {

namespace {

// These numbers must agree with the shaders' inputs. FirstObjectRow is 5, so the instance's
// remaining vectors have to start at location 8.
enum Location : GLuint { Position, Normal, Tint, Uv, Extra, FirstObjectRow };

constexpr GLuint InstanceVectors = sizeof(DrawQueue::Instance) / sizeof(Vector4);
static_assert(FirstObjectRow + 3 == Shader::FirstInstanceLocation, "An instance is one run of vectors.");

// Ties the attribute to whatever buffer is bound to GL_ARRAY_BUFFER now. Types other than float
// are normalised, so a colour byte of 255 reads as 1.0.
void PointAt(GLuint location, GLint count, GLenum type, GLsizei stride, size_t offset) {
    glEnableVertexAttribArray(location);
    // GL takes an offset into the bound buffer in the place of a pointer.
    glVertexAttribPointer(location, count, type, type != GL_FLOAT, stride,
                          reinterpret_cast<const void*>(offset)); // NOLINT(performance-no-int-to-ptr)
}

template <class Vertex>
void DescribeSharedAttributes() {
    PointAt(Position, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    PointAt(Tint, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
    PointAt(Uv, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
    for (GLuint vector = 0; vector < InstanceVectors; ++vector) {
        // Steps once for each instance instead of each vertex. The vertex array remembers this, so
        // Bind need not repeat it.
        glVertexAttribDivisor(FirstObjectRow + vector, 1);
    }
}

template <class Vertex>
void Store(std::span<const Vertex> vertices, std::span<const uint32_t> indices, GLenum usage) {
    // Replaces the whole contents of both buffers, so BindBuffers must have run just before.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size_bytes()), vertices.data(), usage);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(), usage);
}

} // namespace

GpuGeometry::GpuGeometry() {
    BindBuffers();
    DescribeSharedAttributes<BatchVertex>();
    PointAt(Extra, 4, GL_FLOAT, sizeof(BatchVertex), offsetof(BatchVertex, extra));
}

GpuGeometry::GpuGeometry(const Mesh& mesh) {
    BindBuffers();
    DescribeSharedAttributes<MeshVertex>();
    PointAt(Normal, 3, GL_FLOAT, sizeof(MeshVertex), offsetof(MeshVertex, normal));
    Store<MeshVertex>(mesh.Vertices(), mesh.Indices(), GL_STATIC_DRAW);
}

void GpuGeometry::Upload(std::span<const BatchVertex> vertices, std::span<const uint32_t> indices) {
    BindBuffers();
    Store(vertices, indices, GL_STREAM_DRAW);
}

void GpuGeometry::Bind(GLuint instanceBuffer, size_t firstInstance) const {
    glBindVertexArray(_layout);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    for (GLuint vector = 0; vector < InstanceVectors; ++vector) {
        // The draw call has no parameter for a first instance, so the offset skips the earlier
        // ones.
        PointAt(FirstObjectRow + vector, 4, GL_FLOAT, sizeof(DrawQueue::Instance),
                firstInstance * sizeof(DrawQueue::Instance) + vector * sizeof(Vector4));
    }
}

void GpuGeometry::BindIndices() const {
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices);
}

void GpuGeometry::BindBuffers() const {
    // Comes first, because the index buffer's binding is recorded in the vertex array that is
    // bound.
    glBindVertexArray(_layout);
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices);
}

} // namespace Engine
