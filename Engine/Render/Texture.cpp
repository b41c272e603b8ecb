/*
 * Holds pixels that were given, or an asset's name from which the size and pixels are fetched on
 * first request. The const getters fill these mutable members, so they write to the texture too.
 */
#include "Engine/Render/Texture.h"

#include "Engine/Core/AssetFiles.h"
#include "Engine/Core/DataError.h"
#include "Engine/Render/AssetCache.h"

namespace Engine {

TexturePtr Texture::Create(Picture picture, TextureSampling sampling) {
    TexturePtr texture(new Texture());
    texture->_picture = std::move(picture);
    texture->_sampling = sampling;
    return texture;
}

TexturePtr Texture::Load(std::string_view asset, TextureWrap wrap) {
    // The wrap is part of the key: one asset asked for with both wraps gives two textures.
    return AssetCache<TexturePtr>::Get(fmt::format("{} {}", asset, wrap), [&] {
        if (!AssetFiles::Exists(asset)) {
            throw DataError(fmt::format("{}: there is no such picture", asset));
        }
        TexturePtr texture = Create({}, {TextureFilter::Mipmaps, wrap});
        texture->_asset = asset;
        return texture;
    });
}

TexturePtr Texture::CreateTarget(Vector2Int size, bool isAntiAliased) {
    TexturePtr texture = Create({});
    texture->_size = size;
    texture->_isTarget = true;
    texture->_isAntiAliased = isAntiAliased;
    return texture;
}

Vector2Int Texture::Size() const {
    // Pixels in memory come first, so an edit that replaces them with another size is reported
    // correctly.
    if (_picture.Size() != Vector2Int()) {
        return _picture.Size();
    }
    if (!_asset.empty() && _size == Vector2Int()) {
        _size = Picture::SizeOf(_asset);
    }
    return _size;
}

const Picture& Texture::Pixels() const {
    if (!_asset.empty() && _picture.Size() == Vector2Int()) {
        _picture = Picture::Load(_asset);
    }
    return _picture;
}

Picture& Texture::EditPixels() {
    // Loads the asset first; otherwise a later Pixels could find the picture empty.
    Pixels();
    ++_version;
    return _picture;
}

} // namespace Engine
