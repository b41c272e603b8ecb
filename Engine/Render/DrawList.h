#pragma once

#include "Engine/Core/Color.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Matrix4.h"
#include "Engine/Core/Rect.h"

#include <optional>
#include <span>

namespace Engine {

class Material;
class Mesh;
class ShaderValues;
class Texture;

/// A corner of a triangle that is made anew for every frame. Shaders read aPosition, aColor, aUv and aExtra.
struct BatchVertex {
    Vector3 position;
    Color32 color{255, 255, 255, 255};
    Vector2 uv;
    Vector4 extra; ///< Free for the shader's own use.
};

/// How triangles are drawn. What it points to must live, unchanged, until the frame has been drawn.
struct DrawStyle {
    const Material* material = nullptr;
    const Texture* texture = nullptr; ///< Stands in for "_MainTex". A texture that nobody sets reads as white.
    const ShaderValues* overrides = nullptr;
    std::optional<Rect> clip; ///< In screen pixels.
    bool isGround = false;    ///< A mesh of land seen from afar, which may be drawn coarser (MeshRenderer::isGround).
};

/// Where a picture is taken from.
struct Viewpoint {
    Vector3 position;
    Vector3 right = Vector3::Right;
    Vector3 up = Vector3::Up;
    Vector3 forward = Vector3::Forward;
};

/// Takes what is to be drawn, copying the vertices at once. In the world, positions are world positions and the order
/// is that of the materials' queues. On the overlay they are screen pixels (z is ignored), the order is that of the
/// calls, nothing is culled or depth-tested, and neighbouring calls of an equal style share a draw call.
class DrawList {
public:
    /// Raised after the cameras, only in frames that are drawn, for what lies on the screen itself.
    static Event<DrawList&>& OnOverlay();

    virtual const Viewpoint& View() const = 0;

    /// Whether anything inside these world bounds could show. Meshes are tested without asking.
    virtual bool CanSee(const Bounds& bounds) const = 0;

    /// Indices count from the first of these vertices.
    virtual void AddTriangles(const DrawStyle& style, std::span<const BatchVertex> vertices,
                              std::span<const uint32_t> indices) = 0;

    /// Four corners each, in order round the quad.
    virtual void AddQuads(const DrawStyle& style, std::span<const BatchVertex> corners) = 0;

    /// Pairs of a left and a right corner, each joined to the next.
    virtual void AddStrip(const DrawStyle& style, std::span<const BatchVertex> corners) = 0;

    /// An opaque material whose "_Color" has an alpha below 1 is blended, just before the transparent queue.
    virtual void AddMesh(const DrawStyle& style, const Mesh& mesh, size_t part, const Matrix4& localToWorld) = 0;

protected:
    ~DrawList() = default;
};

} // namespace Engine
