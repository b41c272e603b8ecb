#pragma once

#include "Engine/Render/Backend/GpuCache.h"
#include "Engine/Render/Backend/GpuGeometry.h"
#include "Engine/Render/Backend/GpuProgram.h"
#include "Engine/Render/Backend/RenderTarget.h"
#include "Engine/Render/Backend/SoftwareDriver.h"
#include "Engine/Render/Renderer.h"

namespace Engine {

/// The block "View" of the shaders' prelude, member for member.
struct ViewUniforms {
    Matrix4 viewProjection;
    Matrix4 worldToShadow;
    Vector3 cameraPosition;
    float time = 0.0f;
    Vector3 sunDirection;
    float shadowStrength = 0.0f;
    Vector3 sunColor;
    float shadowTexel = 0.0f;
    Vector3 skyColor;
    float shadowBias = 0.0f;
    Vector3 groundColor;
    float unscaledTime = 0.0f;
    Vector4 screenSize;
};

/// Turns the batches of a queue into draw calls on the bound framebuffer, and uploads what they need on the way.
class Painter {
public:
    /// Anti-aliased targets get this many samples.
    explicit Painter(int samples);

    /// Resets the counters, and frees what belonged to resources that are gone.
    void BeginFrame();

    /// Clears the depths, and the colours too if one is given.
    static void Clear(std::optional<Color> color);

    void Paint(const DrawQueue& queue, const ViewUniforms& view);

    RenderTarget& TargetOf(const Texture& texture);
    RenderStats Stats() const { return _stats; }

private:
    void PaintBatch(const DrawQueue& queue, const DrawQueue::Batch& batch);
    static Shader::Variant VariantFor(const Shader& shader, std::span<const DrawQueue::Argument> arguments);
    void SetArguments(const GpuProgram& program, const Shader& shader, std::span<const DrawQueue::Argument> arguments);
    void BindTexture(const Texture& texture);

    int _samples;
    SoftwareDriver _softwareDriver;
    TexturePtr _white = Texture::Create(Picture({1, 1}, Color32::From(Color::White)));
    GpuCache<GpuVariants> _colorPrograms;
    GpuCache<GpuVariants> _shadowPrograms;
    GpuCache<GpuGeometry> _meshes;
    GpuCache<GpuTexture> _textures;
    GpuCache<RenderTarget> _targets;
    GpuGeometry _looseTriangles;
    GlBuffer _instances;
    GlBuffer _view;
    RenderStats _stats;
};

} // namespace Engine
