#include "Engine/UI/UiAtlas.h"

namespace Engine {
namespace {

constexpr int PageSide = 2048;
constexpr int LargestSide = 1020;

/// A sprite is made in sizes this far apart, and shown at most this much smaller, which needs no mipmaps.
constexpr float LevelsPerDoubling = 2.0f;
constexpr float SmallestScale = 1.0f / 32.0f;

/// The mean of a block of pixels. Transparent ones have no say in the colour.
Color32 Average(const Picture& picture, Vector2Int from, Vector2Int to) {
    int red = 0, green = 0, blue = 0, alpha = 0;
    for (int y = from.y; y < to.y; ++y) {
        for (int x = from.x; x < to.x; ++x) {
            const Color32 pixel = picture.At(x, y);
            red += pixel.r * pixel.a;
            green += pixel.g * pixel.a;
            blue += pixel.b * pixel.a;
            alpha += pixel.a;
        }
    }
    const auto mean = [](int sum, int count) { return static_cast<uint8_t>(sum / std::max(count, 1)); };
    return {mean(red, alpha), mean(green, alpha), mean(blue, alpha), mean(alpha, (to.x - from.x) * (to.y - from.y))};
}

/// Drawings come at the wanted size; a bitmap is reduced by a whole factor, if it is that much too large.
Picture LoadAtScale(const Sprite& sprite, float scale) {
    const Vector2Int wanted{Math::CeilToInt(static_cast<float>(sprite.Size().x) * scale),
                            Math::CeilToInt(static_cast<float>(sprite.Size().y) * scale)};
    Picture loaded = Picture::Load(sprite.Asset(), wanted);
    const Vector2Int size = loaded.Size();
    const int factor = std::max(size.x / wanted.x, (std::max(size.x, size.y) - 1) / (PageSide - 2) + 1);
    if (factor < 2) {
        return loaded;
    }
    Picture reduced({(size.x + factor - 1) / factor, (size.y + factor - 1) / factor});
    for (int y = 0; y < reduced.Size().y; ++y) {
        for (int x = 0; x < reduced.Size().x; ++x) {
            reduced.At(x, y) = Average(loaded, {x * factor, y * factor},
                                       {std::min((x + 1) * factor, size.x), std::min((y + 1) * factor, size.y)});
        }
    }
    return reduced;
}

} // namespace

TextureRegion UiAtlas::Add(const Picture& picture) {
    // Its outermost pixels are repeated around it, so that filtering never picks up a neighbour.
    const Vector2Int size = picture.Size();
    const Vector2Int corner = Reserve(size + Vector2Int{2, 2}) + Vector2Int{1, 1};
    Picture& page = _pages.back()->EditPixels();
    for (int y = -1; y <= size.y; ++y) {
        for (int x = -1; x <= size.x; ++x) {
            page.At(corner.x + x, corner.y + y) =
                picture.At(Math::Clamp(x, 0, size.x - 1), Math::Clamp(y, 0, size.y - 1));
        }
    }
    const auto toUv = [](int pixels) { return static_cast<float>(pixels) / PageSide; };
    return {_pages.back().get(), {toUv(corner.x), toUv(corner.y), toUv(size.x), toUv(size.y)}};
}

TextureRegion UiAtlas::Find(const Sprite& sprite, float scale) {
    const float largestScale = LargestSide / static_cast<float>(std::max(sprite.Size().x, sprite.Size().y));
    const int level =
        Math::CeilToInt(std::log2(Math::Clamp(scale, SmallestScale, largestScale)) * LevelsPerDoubling - 0.1f);
    TextureRegion& region = _sprites[{sprite.GetTexture().get(), level}];
    if (region.texture == nullptr) {
        region =
            Add(LoadAtScale(sprite, std::min(std::exp2(static_cast<float>(level) / LevelsPerDoubling), largestScale)));
    }
    return region;
}

TextureRegion UiAtlas::White() {
    if (_white.texture == nullptr) {
        _white = Add(Picture({1, 1}, Color32::From(Color::White)));
    }
    return _white;
}

Vector2Int UiAtlas::Reserve(Vector2Int size) {
    if (_cursor.x + size.x > PageSide) {
        _cursor = {0, _cursor.y + std::exchange(_shelfHeight, 0)};
    }
    if (_pages.empty() || _cursor.y + size.y > PageSide) {
        _pages.push_back(Texture::Create(Picture({PageSide, PageSide})));
        _cursor = {};
        _shelfHeight = 0;
    }
    _shelfHeight = std::max(_shelfHeight, size.y);
    return std::exchange(_cursor, _cursor + Vector2Int{size.x, 0});
}

} // namespace Engine
