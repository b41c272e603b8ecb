/*
 * Resolves a name to a picture file and shares one Data for each name through the cache. Equality
 * compares the Data pointers, so it rests on that sharing.
 */
#include "Engine/Render/Sprite.h"

#include "Engine/Core/AssetFiles.h"
#include "Engine/Render/AssetCache.h"

namespace Engine {

namespace {

// A PNG wins over an SVG. With neither, the SVG's path is returned, for Exists to deny and
// Texture::Load to reject.
std::string AssetOf(std::string_view name) {
    const std::string baked = fmt::format("Icons/{}.png", name);
    return AssetFiles::Exists(baked) ? baked : fmt::format("Icons/{}.svg", name);
}

} // namespace

Sprite::Sprite(std::string_view name) {
    if (!name.empty()) {
        _data = AssetCache<std::shared_ptr<const Data>>::Get(name, [name] {
            const std::string asset = AssetOf(name);
            return std::make_shared<const Data>(Data{std::string(name), asset, Texture::Load(asset)});
        });
    }
}

Sprite::Sprite(TexturePtr texture)
    : _data(texture ? std::make_shared<const Data>(Data{.texture = std::move(texture)}) : nullptr) {}

bool Sprite::Exists(std::string_view name) {
    return AssetFiles::Exists(AssetOf(name));
}

const Sprite::Data& Sprite::Get() const {
    static const Data None;
    return _data != nullptr ? *_data : None;
}

} // namespace Engine
