/*
 * Sets text in a box: Parse turns it into coloured letters, BreakLines divides them into lines,
 * TryFit and Shrink settle the font size, and Place gives the letters their final positions. Lines
 * are broken in ems, so a change of size only changes the width limit. A letter's pen holds ems
 * until Place converts it, so Place must follow a BreakLines for the chosen size, and run once.
 * AppendQuads only reads the result, and may be called again with other colours.
 */
#include "Engine/UI/TextLayout.h"

#include "Engine/UI/Font.h"
#include "Engine/UI/Utf8.h"

namespace Engine {
namespace {

constexpr float LineBox = 1.15f;     ///< In ems: the height of a single line.
constexpr float FitTolerance = 0.5f; ///< In the box's units.
constexpr int ShrinkSteps = 7;
constexpr size_t MaxTagDepth = 8;

constexpr std::string_view OpeningTag = "<color=";
constexpr std::string_view ClosingTag = "</color>";

constexpr std::array<std::pair<std::string_view, Color>, 8> NamedColors{{
    {"white", Color::White},
    {"black", Color::Black},
    {"grey", Color::Gray},
    {"red", Color::Red},
    {"green", Color::Green},
    {"blue", Color::Blue},
    {"yellow", Color::Yellow},
    {"orange", Color::Hex(0xFF8000)},
}};

/// Takes a well-formed opening tag off the front of the text.
std::optional<Color> PopOpeningTag(std::string_view& text) {
    const size_t end = text.starts_with(OpeningTag) ? text.find('>') : std::string_view::npos;
    if (end == std::string_view::npos) {
        return std::nullopt;
    }
    std::string_view value = text.substr(OpeningTag.size(), end - OpeningTag.size());
    if (value.size() >= 2 && value.starts_with('"') && value.ends_with('"')) {
        value = value.substr(1, value.size() - 2);
    }
    const auto named = std::ranges::find_if(NamedColors, [value](const auto& entry) { return entry.first == value; });
    const std::optional<Color> color = named != NamedColors.end() ? named->second : Color::Parse(value);
    // An unknown colour leaves the text untouched, and Parse then shows the tag as ordinary
    // letters.
    if (color) {
        text.remove_prefix(end + 1);
    }
    return color;
}

// Anything else counts as ink, a no-break space included.
bool IsBlank(char32_t character) {
    return character == U' ' || character == U'\t' || character == U'\n';
}

} // namespace

void TextLayout::Set(std::string_view text, const TextStyle& style, Rect box, bool readsTags) {
    _style = style;
    if (_style.font == nullptr) {
        _style.font = &Font::Default();
    }
    Parse(text, readsTags);

    // The slack keeps rounding from wrapping a text whose box is exactly its own size.
    const Vector2 room = box.Size() + Vector2::One * FitTolerance;
    // TryFit leaves its size and lines behind even when it fails, so without a smaller size
    // allowed the text stays at full size.
    if (!TryFit(style.size, room) && style.minSize > 0.0f && style.minSize < style.size) {
        Shrink(room);
    }
    // Even an empty text has one line with a height, which must not count as overflow.
    _overflows = !_letters.empty() && (BlockSize().x > room.x || BlockSize().y > room.y);
    Place(box);
}

std::string TextLayout::PlainText() const {
    std::string text;
    for (const Letter& letter : _letters) {
        Utf8::Append(text, letter.character);
    }
    return text;
}

void TextLayout::Parse(std::string_view text, bool readsTags) {
    // The first slot stays empty and stands for letters outside any tag. Deeper nesting than the
    // limit reuses the last slot, which keeps the index in bounds.
    std::array<std::optional<Color>, MaxTagDepth + 1> colors;
    size_t depth = 0;
    _letters.clear();
    while (!text.empty()) {
        if (const std::optional<Color> color = readsTags ? PopOpeningTag(text) : std::nullopt) {
            depth = std::min(depth + 1, MaxTagDepth);
            colors[depth] = color;
        } else if (readsTags && text.starts_with(ClosingTag)) {
            text.remove_prefix(ClosingTag.size());
            depth -= depth > 0 ? 1 : 0;
        } else if (const char32_t character = Utf8::PopFront(text); character != U'\r') {
            _letters.push_back({character, colors[depth]});
        }
    }
}

// Fills each line as far as it goes, then returns to the last place to break. With a limit of 4
// ems and every character 1 em wide, "ab cd" breaks when d would reach 5: the first line ends at
// index 3 with an inked width of 2, and c is measured again from zero. The result is false when a
// word had to be cut.
bool TextLayout::BreakLines(float maxWidth) {
    _lines.clear();
    bool areWordsWhole = true;
    std::optional<Line> lastBreak;
    float pen = 0.0f;
    float inkedWidth = 0.0f;
    size_t index = 0;
    const auto endLine = [&](Line line) {
        _lines.push_back(line);
        index = line.end;
        pen = inkedWidth = 0.0f;
        lastBreak.reset();
    };

    while (index < _letters.size()) {
        const char32_t character = _letters[index].character;
        _letters[index].pen.x = pen;
        if (character == U'\n') {
            endLine({index + 1, inkedWidth});
            continue;
        }
        // A tab moves to the next stop: with stops every 4 ems, from 5 to 8, and from exactly 4
        // also to 8.
        const float next = character == U'\t' ? (std::floor(pen / _style.tabWidth) + 1.0f) * _style.tabWidth
                                              : pen + _style.font->Advance(character) + _style.letterSpacing;
        // Blanks may hang over the edge. Requiring ink on the line gives even the narrowest box
        // one letter per line, so the loop moves on.
        if (!IsBlank(character) && next > maxWidth && inkedWidth > 0.0f) {
            areWordsWhole = areWordsWhole && lastBreak.has_value();
            endLine(lastBreak.value_or(Line{index, inkedWidth}));
            continue;
        }
        // A hyphen allows a break only straight after ink, so the minus in "a -5" stays with its
        // number.
        const bool mayBreakAfter =
            inkedWidth > 0.0f && (IsBlank(character) || (character == U'-' && inkedWidth == pen));
        pen = next;
        inkedWidth = IsBlank(character) ? inkedWidth : next;
        ++index;
        if (mayBreakAfter) {
            lastBreak = {index, inkedWidth};
        }
    }
    // Added even for an empty text, since BlockSize needs at least one line.
    _lines.push_back({_letters.size(), _style.wraps ? inkedWidth : pen});
    return areWordsWhole;
}

bool TextLayout::TryFit(float fontSize, Vector2 room) {
    _fontSize = fontSize;
    // A room of 200 units at size 20 is a limit of 10 ems.
    const bool areWordsWhole = BreakLines(_style.wraps ? room.x / fontSize : Math::Infinity);
    return areWordsWhole && BlockSize().x <= room.x && BlockSize().y <= room.y;
}

// Halves the span between a size taken to fit and one that is too large; seven steps bring a span
// of 32 down to 0.25. If nothing fits, the smallest size remains.
void TextLayout::Shrink(Vector2 room) {
    float fitting = _style.minSize;
    float tooLarge = _style.size;
    for (int step = 0; step < ShrinkSteps; ++step) {
        const float middle = (fitting + tooLarge) / 2.0f;
        (TryFit(middle, room) ? fitting : tooLarge) = middle;
    }
    // The last attempt may have been too large, so the lines are broken once more for the size
    // that is kept.
    TryFit(fitting, room);
}

Vector2 TextLayout::BlockSize() const {
    const float width = std::ranges::max(_lines, {}, &Line::width).width;
    // The first line counts as a full line box, each further one as the line height: three lines
    // at 1.2 and size 10 make 35.5.
    return Vector2{width, LineBox + static_cast<float>(_lines.size() - 1) * _style.lineHeight} * _fontSize;
}

void TextLayout::Place(Rect box) {
    const Vector2 size = BlockSize();
    // A block larger than its box spills over by the same rule: 120 in 100, centred, starts at
    // -10.
    const Vector2 corner = box.Min() + (box.Size() - size) * _style.alignment;
    _extent = Rect::FromMinMax(corner, corner + size);

    // Capitals sit in the middle of a line, whatever room the typeface leaves above and below them.
    float baseline = _extent.Max().y - (LineBox + _style.font->CapHeight()) / 2.0f * _fontSize;
    // Runs on across the lines, as a line stores only its end.
    size_t index = 0;
    for (const Line& line : _lines) {
        const float left = corner.x + (size.x - line.width * _fontSize) * _style.alignment.x;
        for (; index < line.end; ++index) {
            _letters[index].pen = {left + _letters[index].pen.x * _fontSize, baseline};
        }
        baseline -= _style.lineHeight * _fontSize;
    }
}

void TextLayout::AppendQuads(Color color, std::vector<Quad>& quads) const {
    // Scaled by the text's own alpha, so that shadow and outline fade along with the letters.
    const Color outline = _style.outlineColor.WithAlpha(_style.outlineColor.a * color.a);
    // The layers are appended from back to front: shadow, outline, letters.
    if (_style.shadowDrop != 0.0f) {
        AppendLayer(quads, outline, false, _style.outlineWidth, _style.shadowDrop);
    }
    if (_style.outlineWidth > 0.0f) {
        AppendLayer(quads, outline, false, _style.outlineWidth, 0.0f);
    }
    AppendLayer(quads, color, true, 0.0f, 0.0f);
}

void TextLayout::AppendLayer(std::vector<Quad>& quads, Color color, bool usesTags, float grow, float drop) const {
    for (const Letter& letter : _letters) {
        if (IsBlank(letter.character)) {
            continue;
        }
        const Font::Glyph& glyph = _style.font->GlyphOf(letter.character);
        const Vector2 corner = letter.pen + (glyph.bounds.Min() - Vector2{0.0f, drop}) * _fontSize;
        // A tag replaces the colour, but the overall alpha still applies, so tagged words fade
        // with the rest.
        const Color ink = usesTags && letter.color ? letter.color->WithAlpha(letter.color->a * color.a) : color;
        quads.push_back({Rect::FromMinMax(corner, corner + glyph.bounds.Size() * _fontSize), glyph.region, ink,
                         0.5f - grow / Font::EmsPerLevel});
    }
}

} // namespace Engine
