#pragma once

#include "Engine/Core/Object.h"
#include "Engine/Render/Picture.h"

#include <memory>

namespace Engine {

class Texture;
using TexturePtr = std::shared_ptr<Texture>;

enum class TextureFilter { Nearest, Linear, Mipmaps };
enum class TextureWrap { Clamp, Repeat };

struct TextureSampling {
    TextureFilter filter = TextureFilter::Linear;
    TextureWrap wrap = TextureWrap::Clamp;
};

/// A picture for shaders to read. Nothing reaches the graphics card, and no asset is decoded, until it is drawn.
class Texture final : public Object {
public:
    static TexturePtr Create(Picture picture, TextureSampling sampling = {});

    /// With mipmaps, and shared by all who ask for the same asset. Throws DataError when the file is missing.
    static TexturePtr Load(std::string_view asset, TextureWrap wrap = TextureWrap::Clamp);

    /// One for a Camera to draw into. Renderer::Capture reads it back.
    static TexturePtr CreateTarget(Vector2Int size, bool isAntiAliased = false);

    Vector2Int Size() const;
    TextureSampling Sampling() const { return _sampling; }
    bool IsTarget() const { return _isTarget; }
    bool IsAntiAliased() const { return _isAntiAliased; }

    /// Empty for a camera's target.
    const Picture& Pixels() const;

    /// For changing or replacing the pixels now; the next draw shows them.
    Picture& EditPixels();

    /// Grows with every edit.
    uint32_t Version() const { return _version; }

private:
    Texture() = default;

    std::string _asset;
    mutable Picture _picture;
    mutable Vector2Int _size; ///< Of an asset or a target.
    TextureSampling _sampling;
    uint32_t _version = 1;
    bool _isTarget = false;
    bool _isAntiAliased = false;
};

} // namespace Engine
