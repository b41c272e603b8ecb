/*
 * Measures letters through FreeType and turns them into distance fields on demand. Load keeps one
 * Font per name for the run, while Advance and GlyphOf fill their own caches, so a character is
 * worked out once for each. Both load into the face's single glyph slot, which the next load
 * overwrites, so results are copied out at once.
 */
#include "Engine/UI/Font.h"

#include "Engine/Core/AssetFiles.h"
#include "Engine/Core/DataError.h"
#include "Engine/UI/UiAtlas.h"

#include <freetype/freetype.h>
#include <freetype/ftmodapi.h>

namespace Engine {
namespace {

// With EmsPerLevel at 1/3, Spread comes to 48 / 3 / 2 = 8 pixels on either side of the edge.
constexpr int PixelsPerEm = 48;
// Rounded by hand, since std::lround is not constexpr; the value is positive.
constexpr int Spread =
    static_cast<int>(PixelsPerEm * Font::EmsPerLevel / 2.0f + 0.5f); // NOLINT(bugprone-incorrect-roundings)

Picture ToPicture(const FT_Bitmap& field) {
    Picture picture({static_cast<int>(field.width), static_cast<int>(field.rows)});
    for (int y = 0; y < picture.Size().y; ++y) {
        for (int x = 0; x < picture.Size().x; ++x) {
            // FreeType's rows run from the top and the picture's from the bottom, hence the flip.
            // Rows are pitch bytes apart, which need not equal the width.
            picture.At(x, picture.Size().y - 1 - y) = {255, 255, 255, field.buffer[y * field.pitch + x]};
        }
    }
    return picture;
}

struct LoadedFonts {
    std::map<std::string, Font> byName;
};

} // namespace

struct Font::Face {
    // This also frees the face opened from the library, and runs too when the Font constructor
    // throws.
    ~Face() { FT_Done_FreeType(library); }

    /// In the font's own units, which makes the measures independent of any pixel grid.
    const FT_Glyph_Metrics& Measure(char32_t character) const {
        FT_Load_Char(face, character, FT_LOAD_NO_SCALE);
        return face->glyph->metrics;
    }

    float ToEms(FT_Pos units) const { return static_cast<float>(units) / face->units_per_EM; }

    FT_Library library = nullptr;
    FT_Face face = nullptr;
    float capHeight = 0.0f;
};

const Font& Font::Load(const std::string& name) {
    // A map never moves its entries, so references handed out earlier survive later loads. A
    // constructor that throws leaves no entry behind.
    return PerRun<LoadedFonts>().byName.try_emplace(name, name).first->second;
}

const Font& Font::Default() {
    static const std::string name = "Fonts/Manrope-Bold.ttf";
    return Load(name);
}

Font::Font(const std::string& name) : _face(std::make_unique<Face>()) {
    if (FT_Init_FreeType(&_face->library) != 0 ||
        FT_New_Face(_face->library, AssetFiles::FullPath(name).c_str(), 0, &_face->face) != 0) {
        throw DataError(name + ": cannot be read as a font");
    }
    // The "bsdf" module is the one that makes fields from bitmaps, so the spread is set there.
    FT_Property_Set(_face->library, "bsdf", "spread", &Spread);
    FT_Set_Pixel_Sizes(_face->face, 0, PixelsPerEm);
    _face->capHeight = _face->ToEms(_face->Measure(U'H').height);
}

Font::~Font() = default;

bool Font::Has(char32_t character) const {
    return FT_Get_Char_Index(_face->face, character) != 0;
}

float Font::Advance(char32_t character) const {
    const auto [entry, isNew] = _advances.try_emplace(character);
    if (isNew) {
        entry->second = _face->ToEms(_face->Measure(character).horiAdvance);
    }
    return entry->second;
}

float Font::CapHeight() const {
    return _face->capHeight;
}

const Font::Glyph& Font::GlyphOf(char32_t character) const {
    // The entry is made before the drawing, so a space or a failed load is remembered as an empty
    // glyph and not tried again.
    const auto [entry, isNew] = _glyphs.try_emplace(character);
    const FT_GlyphSlot glyph = _face->face->glyph;

    // By way of a bitmap: fields made straight from the outlines show seams where a letter's strokes overlap.
    if (isNew && FT_Load_Char(_face->face, character, FT_LOAD_NO_HINTING | FT_LOAD_RENDER) == 0 &&
        glyph->bitmap.rows > 0 && FT_Render_Glyph(glyph, FT_RENDER_MODE_SDF) == 0) {
        const Picture field = ToPicture(glyph->bitmap);
        const Vector2Int size = field.Size();
        const auto toEms = [](int pixels) { return static_cast<float>(pixels) / PixelsPerEm; };
        // bitmap_top is the upper edge above the baseline: at 40 with 52 rows, the bottom is (40 -
        // 52) / 48 = -0.25 em.
        entry->second = {{toEms(glyph->bitmap_left), toEms(glyph->bitmap_top - size.y), toEms(size.x), toEms(size.y)},
                         PerRun<UiAtlas>().Add(field)};
    }
    return entry->second;
}

} // namespace Engine
