#pragma once

#include "Engine/Render/Picture.h"

#include <memory>

namespace Engine {

class Camera;

/// What one drawn frame cost, shadows and the overlay included.
struct RenderStats {
    int drawCalls = 0;
    int triangles = 0;
};

/// Draws the running scene: every enabled camera, then the overlay, at the size of Screen. It draws only when asked,
/// and needs the same OpenGL ES 3 context to be current for all its life. It may outlive a Runtime, or several.
/// The window needs no depth buffer and must not be multisampled: the renderer has buffers of its own.
class Renderer {
public:
    struct Quality {
        int samples = 4; ///< For each pixel, where edges are not smoothed, and in anti-aliased textures; 1 is none.
        bool smoothsEdges = true; ///< Over the screen's finished picture, in the place of its samples.
        int shadowMapSize = 1024;
    };

    Renderer();
    explicit Renderer(Quality quality);
    ~Renderer();

    /// Into the context's own framebuffer, centred, with dark bars where the window is larger than Screen. While
    /// frames come slower than thirty a second, it leaves out the anti-aliasing.
    void DrawToWindow(Vector2Int windowSize);

    /// The same frame as an opaque picture.
    Picture Capture();

    /// What one camera sees, enabled or not, at the size of its target and with its background's transparency.
    Picture Capture(const Camera& camera);

    RenderStats LastFrameStats() const;

private:
    class Pipeline;

    std::unique_ptr<Pipeline> _pipeline;
};

} // namespace Engine
