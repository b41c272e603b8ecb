#pragma once

#include "Engine/Render/Backend/GpuTexture.h"

namespace Engine {

/// A picture to draw into, with depth. With several samples, the world goes into a buffer of its own first.
class RenderTarget {
public:
    RenderTarget(Vector2Int size, int samples);

    Vector2Int Size() const { return _size; }
    GLuint TextureName() const { return _picture.Name(); }

    void BindForWorld() const;

    /// Brings what was drawn into the picture itself, and binds that for drawing and reading.
    void Resolve() const;

    /// After Resolve. The colours are premultiplied, as blending left them.
    Picture Read() const;

private:
    Vector2Int _size;
    int _samples;
    GpuTexture _picture;
    GlRenderbuffer _sampledColor;
    GlRenderbuffer _depth;
    GlFramebuffer _sampledFrame;
    GlFramebuffer _pictureFrame;
};

/// The depths that the sun sees, for shaders to compare their own with.
class ShadowMap {
public:
    explicit ShadowMap(int size);

    int Size() const { return _size; }
    GLuint TextureName() const { return _depth; }
    void Bind() const;

private:
    int _size;
    GlTexture _depth;
    GlFramebuffer _frame;
};

} // namespace Engine
