#pragma once

#include "Engine/Core/Rect.h"

#include <memory>
#include <string>
#include <unordered_map>

namespace Engine {

/// A typeface. Its measures are in ems, and need no graphics.
class Font {
public:
    /// A letter's distance field in the glyph atlas.
    struct Picture {
        Rect bounds; ///< From the pen's place on the baseline. Empty for a space.
        Rect uv;
    };

    /// From an asset file such as "Fonts/Manrope-Bold.ttf"; loaded once, and kept for the run. Throws DataError.
    static const Font& Load(const std::string& name);

    /// What a text uses when it is given no font.
    static const Font& Default();

    explicit Font(const std::string& name);
    ~Font();

    bool Has(char32_t character) const;
    float Advance(char32_t character) const;
    float CapHeight() const;

    /// Drawn into the atlas at the first request.
    const Picture& PictureOf(char32_t character) const;

private:
    struct Face;

    std::unique_ptr<Face> _face;
    mutable std::unordered_map<char32_t, float> _advances;
    mutable std::unordered_map<char32_t, Picture> _pictures;
};

} // namespace Engine
