#pragma once

#include "Engine/Render/Backend/GlHandle.h"
#include "Engine/Render/Texture.h"

namespace Engine {

/// The graphics card's copy of a picture.
class GpuTexture {
public:
    /// Binds it to the active unit, first uploading the source's pixels if they have changed.
    void Bind(const Texture& source);

    /// Binds it, and gives it new storage with these pixels, if any.
    void Store(Vector2Int size, const Color32* pixels, TextureSampling sampling);

    GLuint Name() const { return _texture; }

private:
    GlTexture _texture;
    uint32_t _version = 0;
};

} // namespace Engine
