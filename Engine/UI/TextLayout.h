#pragma once

#include "Engine/UI/TextStyle.h"
#include "Engine/UI/TextureRegion.h"

#include <optional>
#include <string_view>
#include <vector>

namespace Engine {

/// A text broken into lines and placed in a box. Understands line breaks, tabs, `<color=#RRGGBB>` (or with alpha, or
/// a colour's name) and `</color>`; anything else in angle brackets is shown as it is.
class TextLayout {
public:
    struct Letter {
        char32_t character;
        std::optional<Color> color; ///< From a tag.
        Vector2 pen;                ///< On the baseline.
    };

    struct Quad {
        Rect bounds;
        TextureRegion region;
        Color color;
        float edge; ///< It is filled where the distance field is above this.
    };

    void Set(std::string_view text, const TextStyle& style, Rect box, bool readsTags = true);

    /// Appends what there is to draw, back to front: shadow, outline, letters.
    void AppendQuads(Color color, std::vector<Quad>& quads) const;

    const std::vector<Letter>& Letters() const { return _letters; }

    /// Without its tags.
    std::string PlainText() const;

    /// After shrinking.
    float FontSize() const { return _fontSize; }
    int LineCount() const { return static_cast<int>(_lines.size()); }

    /// The box around the lines.
    Rect Extent() const { return _extent; }
    bool Overflows() const { return _overflows; }

private:
    struct Line {
        size_t end;  ///< One past its last letter.
        float width; ///< In ems.
    };

    void Parse(std::string_view text, bool readsTags);

    /// Gives each letter its x in ems. Answers whether every word stayed whole.
    bool BreakLines(float maxWidth);
    bool TryFit(float fontSize, Vector2 room);
    Vector2 BlockSize() const;
    void Shrink(Vector2 room);
    void Place(Rect box);
    void AppendLayer(std::vector<Quad>& quads, Color color, bool usesTags, float grow, float drop) const;

    TextStyle _style;
    std::vector<Letter> _letters;
    std::vector<Line> _lines;
    float _fontSize = 0.0f;
    Rect _extent;
    bool _overflows = false;
};

} // namespace Engine
