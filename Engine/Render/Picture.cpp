/*
 * Decodes PNG and SVG assets into RGBA pixels kept bottom row first, and writes such pixels back
 * as PNG. Loading goes from bytes to a decoded SDL surface, to one pixel format, and then row by
 * row into the vector, where empty pixels take on colours. Saving goes the other way through the
 * same row mapping.
 */
#include "Engine/Render/Picture.h"

#include "Engine/Core/AssetFiles.h"
#include "Engine/Core/DataError.h"
#include "Engine/Core/Strings.h"

#include <SDL_image.h>

#include <cstring>
#include <filesystem>

namespace Engine {

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Surface Own(SDL_Surface* surface) {
    return {surface, &SDL_FreeSurface};
}

bool IsDrawing(std::string_view asset) {
    return asset.ends_with(".svg");
}

/// Files and surfaces begin with the top row.
void* RowOf(const SDL_Surface& surface, int y) {
    // In a surface 4 rows high, y 0 is row 3 and y 3 is row 0. The step is the pitch, in bytes,
    // since rows may be padded.
    return static_cast<char*>(surface.pixels) + static_cast<ptrdiff_t>(surface.h - 1 - y) * surface.pitch;
}

/// A plain number among the attributes of the <svg> element.
std::optional<float> RootAttribute(std::string_view drawing, std::string_view name) {
    // Without the tag, begin is the length of the text, so the element is empty and nothing is
    // found.
    const size_t begin = std::min(drawing.find("<svg"), drawing.size());
    const std::string_view element = drawing.substr(begin, drawing.find('>', begin) - begin);
    // The leading space keeps a search for width from stopping at stroke-width.
    const std::string opening = fmt::format(" {}=\"", name);
    const size_t place = element.find(opening);
    if (place == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view rest = element.substr(place + opening.size());
    return Strings::ParseFloat(rest.substr(0, rest.find('"')));
}

/// Filtering mixes the colour of invisible pixels into the visible ones, so each takes that of a visible neighbour.
void BleedColors(Picture& picture) {
    // Works in place, so a colour travels along a whole run: a red pixel tints three empty ones
    // after it, and their alpha stays 0.
    const auto bleedAlong = [](Color32* first, int count, ptrdiff_t stride) {
        for (int index = 1; index < count; ++index) {
            const Color32 before = first[(index - 1) * stride];
            if (Color32& pixel = first[index * stride]; pixel == Color32{0, 0, 0, 0}) {
                pixel = {before.r, before.g, before.b, 0};
            }
        }
    };
    const auto [width, height] = picture.Size();
    for (int y = 0; y < height; ++y) {
        bleedAlong(&picture.At(0, y), width, 1);
        bleedAlong(&picture.At(width - 1, y), width, -1);
    }
    // Rows without a visible pixel are still empty here, and take colours from the rows below or
    // above.
    for (int x = 0; x < width; ++x) {
        bleedAlong(&picture.At(x, 0), height, width);
        bleedAlong(&picture.At(x, height - 1), height, -width);
    }
}

} // namespace

Picture::Picture(Vector2Int size, Color32 fill) : _size(size), _pixels(static_cast<size_t>(size.x) * size.y, fill) {}

Picture Picture::Load(std::string_view asset, Vector2Int drawingSize) {
    const std::string bytes = AssetFiles::Read(asset);
    // The stream reads straight from bytes, which must outlive it. For a size of zero SDL gives
    // null.
    SDL_RWops* const stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (stream == nullptr) {
        throw DataError(fmt::format("{}: is empty", asset));
    }
    const Surface decoded =
        Own(IsDrawing(asset) ? IMG_LoadSizedSVG_RW(stream, drawingSize.x, drawingSize.y) : IMG_LoadPNG_RW(stream));
    SDL_RWclose(stream);
    // RGBA32 means r, g, b, a in memory order on any machine, as the plain copy into Color32
    // needs. A failed decode stays null, so one test serves both steps.
    const Surface surface = Own(decoded ? SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr);
    if (!surface) {
        throw DataError(fmt::format("{}: is not a picture ({})", asset, SDL_GetError()));
    }

    Picture picture({surface->w, surface->h});
    for (int y = 0; y < surface->h; ++y) {
        std::memcpy(&picture.At(0, y), RowOf(*surface, y), surface->w * sizeof(Color32));
    }
    BleedColors(picture);
    return picture;
}

Vector2Int Picture::SizeOf(std::string_view asset) {
    if (IsDrawing(asset)) {
        const std::string drawing = AssetFiles::Read(asset);
        const std::optional<float> width = RootAttribute(drawing, "width");
        const std::optional<float> height = RootAttribute(drawing, "height");
        if (width && height) {
            return {Math::CeilToInt(*width), Math::CeilToInt(*height)};
        }
    }
    return Load(asset).Size();
}

void Picture::SavePng(const std::string& path) const {
    std::error_code reportedBySaving;
    // This overload does not throw: if the folder cannot be made, writing the file fails below and
    // is reported there.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), reportedBySaving);

    const Surface surface = Own(SDL_CreateRGBSurfaceWithFormat(0, _size.x, _size.y, 32, SDL_PIXELFORMAT_RGBA32));
    for (int y = 0; surface && y < _size.y; ++y) {
        std::memcpy(RowOf(*surface, y), Data() + static_cast<size_t>(y) * _size.x, _size.x * sizeof(Color32));
    }
    if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0) {
        throw std::runtime_error(fmt::format("{}: cannot be written ({})", path, SDL_GetError()));
    }
}

void Picture::Paste(const Picture& source, Vector2Int corner) {
    const Vector2Int end = corner + source._size;
    if (corner.x < 0 || corner.y < 0 || end.x > _size.x || end.y > _size.y) {
        throw std::out_of_range("A pasted picture does not fit");
    }
    // A source of no width may have corner.x equal to this width, where At could name a pixel past
    // the end.
    for (int y = 0; source._size.x > 0 && y < source._size.y; ++y) {
        std::copy_n(source.Data() + static_cast<size_t>(y) * source._size.x, source._size.x,
                    &At(corner.x, corner.y + y));
    }
}

} // namespace Engine
