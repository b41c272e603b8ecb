#pragma once

#include "Engine/Render/Backend/Frustum.h"
#include "Engine/Render/DrawList.h"
#include "Engine/Render/Shader.h"

namespace Engine {

/// Gathers what one pass draws, and turns it into as few batches as the order of drawing allows. It makes no
/// graphics calls, and keeps its memory from one pass to the next.
class DrawQueue final : public DrawList {
public:
    enum class Purpose { World, Shadow, Overlay };

    /// What differs between the copies in one draw call.
    struct Instance {
        std::array<Vector4, 3> objectRows{{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}}};
        std::array<float, Shader::InstanceFloats> values{};
    };

    /// What one parameter of a shader is set to.
    struct Argument {
        Vector4 value;
        const Texture* texture = nullptr;
    };

    /// One draw call. Without a mesh, its indices are among the queue's own, and so are those of a mesh of which only
    /// the triangles that face the eye are drawn.
    struct Batch {
        const Shader* shader = nullptr;
        RenderState state;
        std::optional<Rect> clip;
        const Mesh* mesh = nullptr;
        bool hasOwnIndices = false; ///< For a mesh: its indices are the queue's, not the mesh's.
        uint32_t firstIndex = 0;
        uint32_t indexCount = 0;
        uint32_t firstArgument = 0; ///< One for each parameter of the shader.
        uint32_t firstInstance = 0;
        uint32_t instanceCount = 1;
    };

    void Begin(Purpose purpose, const Viewpoint& view, const Matrix4& viewProjection);

    /// The world size of a texel, for the passes whose purpose is shadow.
    void SetShadowTexelSize(float size) { _shadowTexelSize = size; }

    /// For the passes whose purpose is shadow: what the camera sees, the way the light falls, and the lowest height
    /// that receives shadows. A caster whose shadow cannot fall into the camera's view is left out.
    void SetShadowReceivers(const Matrix4& cameraViewProjection, Vector3 lightDirection, float lowestReceiver);

    /// For the world's passes: how many pixels a unit spans one unit in front of the eye, or, for an orthographic
    /// view, at any depth. A mesh is drawn at the coarsest of its levels that strays by less than a pixel. At 0, and on
    /// the overlay, every mesh is drawn whole.
    void SetPixelScale(float pixelsPerUnit, bool isOrthographic);

    /// For all that is added from here on.
    void SetSortingOrder(int order) { _sortingOrder = order; }

    /// Fills the lists below.
    void Finish();

    Purpose GetPurpose() const { return _purpose; }
    std::span<const Batch> Batches() const { return _batches; }
    std::span<const Argument> Arguments() const { return _arguments; }
    std::span<const Instance> Instances() const { return _instances; }
    std::span<const BatchVertex> Vertices() const { return _vertices; }
    std::span<const uint32_t> Indices() const { return _indices; }

    const Viewpoint& View() const override { return _view; }
    bool CanSee(const Bounds& bounds) const override;
    void AddTriangles(const DrawStyle& style, std::span<const BatchVertex> vertices,
                      std::span<const uint32_t> indices) override;
    void AddQuads(const DrawStyle& style, std::span<const BatchVertex> corners) override;
    void AddStrip(const DrawStyle& style, std::span<const BatchVertex> corners) override;
    void AddMesh(const DrawStyle& style, const Mesh& mesh, size_t part, const Matrix4& localToWorld) override;

private:
    struct Item {
        Batch batch;
        Instance instance;
        uint64_t kind = 0; ///< The shader, textures and mesh: what stays the same while values are animated.
        uint64_t look = 0; ///< A hash of all that must be equal for two items to share a draw call.
        int sortingOrder = 0;
        float depth = 0.0f;
    };

    /// How far, in the mesh's own units, what is drawn may stray from it where it lies within these bounds: further
    /// for the ground.
    float AllowedError(const Bounds& bounds, const Matrix4& localToWorld, bool isGround) const;

    /// Queues the triangles of a mesh in columns that face the eye, in the columns in view, as one draw call.
    void AddFacingColumns(Item& item, const Mesh& mesh, size_t part, const Matrix4& localToWorld, Cull cull);

    Item MakeItem(const DrawStyle& style, const Mesh* mesh, Vector3 center);
    void ResolveArguments(const DrawStyle& style, Item& item);
    void Enqueue(Item& item);

    /// Queues the vertices with room for their indices, which is empty when they cannot be seen.
    std::span<uint32_t> Reserve(const DrawStyle& style, std::span<const BatchVertex> vertices, size_t indexCount);
    void Sort();

    Purpose _purpose = Purpose::World;
    Viewpoint _view;
    Frustum _frustum;
    float _shadowTexelSize = 0.0f;
    float _pixelsPerUnit = 0.0f;
    bool _isOrthographic = false;
    Frustum _receivers;
    Vector3 _light = Vector3::Down;
    float _lowestReceiver = 0.0f;
    int _sortingOrder = 0;

    std::vector<Item> _items;
    std::vector<const Item*> _sorted;
    std::vector<uint32_t> _unsortedIndices;

    std::vector<Batch> _batches;
    std::vector<Argument> _arguments;
    std::vector<Instance> _instances;
    std::vector<BatchVertex> _vertices;
    std::vector<uint32_t> _indices;
};

} // namespace Engine
