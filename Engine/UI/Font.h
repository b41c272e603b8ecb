#pragma once

#include "Engine/UI/TextureRegion.h"

#include <memory>
#include <string>
#include <unordered_map>

namespace Engine {

/// A typeface. Its measures are in ems, and need no graphics.
class Font {
public:
    /// A letter's distance field in the interface's atlas.
    struct Glyph {
        Rect bounds; ///< From the pen's place on the baseline. Empty for a space.
        TextureRegion region;
    };

    /// A field is 0.5 on a letter's edge, and falls by 1 over this distance outwards.
    static constexpr float EmsPerLevel = 1.0f / 3.0f;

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
    const Glyph& GlyphOf(char32_t character) const;

private:
    struct Face;

    std::unique_ptr<Face> _face;
    mutable std::unordered_map<char32_t, float> _advances;
    mutable std::unordered_map<char32_t, Glyph> _glyphs;
};

} // namespace Engine
