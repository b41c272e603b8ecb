#pragma once

#include "Engine/Core/Color.h"
#include "Engine/Core/Vector2.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// Pixels in memory. Like the screen and texture coordinates, it has its origin at the bottom left.
class Picture {
public:
    Picture() = default;
    explicit Picture(Vector2Int size, Color32 fill = {0, 0, 0, 0});

    /// Reads a PNG or SVG asset, such as "Icons/Currency/Coins.svg". A drawing is rasterised to fit the given size,
    /// keeping its shape; at zero, and always for a PNG, the size is the file's own. Throws DataError.
    static Picture Load(std::string_view asset, Vector2Int drawingSize = {});

    /// The size that the asset gives itself, without rasterising it. Throws DataError.
    static Vector2Int SizeOf(std::string_view asset);

    /// To any path, making its folder. Throws std::runtime_error.
    void SavePng(const std::string& path) const;

    Vector2Int Size() const { return _size; }
    Color32& At(int x, int y) { return _pixels[static_cast<size_t>(y) * _size.x + x]; }
    Color32 At(int x, int y) const { return _pixels[static_cast<size_t>(y) * _size.x + x]; }
    Color32* Data() { return _pixels.data(); }
    const Color32* Data() const { return _pixels.data(); }

    /// Copies another picture, which must fit, with its bottom-left corner at this place.
    void Paste(const Picture& source, Vector2Int corner);

private:
    Vector2Int _size;
    std::vector<Color32> _pixels;
};

} // namespace Engine
