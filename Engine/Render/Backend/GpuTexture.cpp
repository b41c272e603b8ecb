/*
 * Mirrors a texture's pixels on the graphics card, uploading the whole picture again when its
 * version differs from the last one seen. RenderTarget calls Store with null pixels, to get
 * storage alone.
 */
#include "Engine/Render/Backend/GpuTexture.h"

namespace Engine {

void GpuTexture::Bind(const Texture& source) {
    glBindTexture(GL_TEXTURE_2D, _texture);
    if (std::exchange(_version, source.Version()) != source.Version()) {
        const Picture& picture = source.Pixels();
        Store(picture.Size(), picture.Data(), source.Sampling());
    }
}

void GpuTexture::Store(Vector2Int size, const Color32* pixels, TextureSampling sampling) {
    const GLint nearFilter = sampling.filter == TextureFilter::Nearest ? GL_NEAREST : GL_LINEAR;
    const bool hasMipmaps = sampling.filter == TextureFilter::Mipmaps;
    const GLint wrap = sampling.wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glBindTexture(GL_TEXTURE_2D, _texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, nearFilter);
    // Only shrinking can use mipmaps; enlarging stays linear.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, hasMipmaps ? GL_LINEAR_MIPMAP_LINEAR : nearFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    if (hasMipmaps) {
        // Has to follow the upload, as the smaller levels are computed from level 0 and would
        // otherwise be missing or stale.
        glGenerateMipmap(GL_TEXTURE_2D);
    }
}

} // namespace Engine
