#pragma once

#include "Engine/Render/Texture.h"

namespace Engine {

/// A picture by its name in Assets/Icons, without the extension: `Sprite("Currency/Coins")`. It is cheap to copy, and
/// two of the same name are equal. World sprites, particles, materials and the interface all take one.
class Sprite {
public:
    Sprite() = default;

    /// Throws DataError when there is neither an SVG nor a PNG of that name. An empty name gives no sprite.
    explicit Sprite(std::string_view name);

    /// A nameless one that shows a texture made by the program.
    explicit Sprite(TexturePtr texture);

    static bool Exists(std::string_view name);

    explicit operator bool() const { return _data != nullptr; }
    bool operator==(const Sprite&) const = default;

    /// These two are empty for a nameless sprite. The asset is its file, for Picture::Load.
    const std::string& Name() const { return Get().name; }
    const std::string& Asset() const { return Get().asset; }

    /// In pixels; for a drawing, the width and height that its file gives.
    Vector2Int Size() const { return _data != nullptr ? _data->texture->Size() : Vector2Int(); }

    /// Null for no sprite.
    const TexturePtr& GetTexture() const { return Get().texture; }

private:
    struct Data {
        std::string name;
        std::string asset;
        TexturePtr texture;
    };

    const Data& Get() const;

    std::shared_ptr<const Data> _data;
};

} // namespace Engine
