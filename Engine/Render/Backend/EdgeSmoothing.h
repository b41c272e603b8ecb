#pragma once

#include "Engine/Render/Backend/GpuProgram.h"
#include "Engine/Render/Backend/RenderTarget.h"

namespace Engine {

/// Anti-aliasing over a finished picture of one sample to each pixel. A driver that draws on the processor pays
/// for it once for each pixel, where several samples to each pixel would cost it a fragment for each of them.
class EdgeSmoothing {
public:
    EdgeSmoothing();

    /// False when its shader did not compile, which has been logged.
    bool IsValid() const { return _program.IsValid(); }

    /// Over the whole of the bound framebuffer, which must be the source's size and not the source itself.
    void Draw(const RenderTarget& source) const;

private:
    std::shared_ptr<const Shader> _shader;
    GpuProgram _program;
    GlVertexArray _noVertices; // The triangle's corners come from their numbers.
};

} // namespace Engine
