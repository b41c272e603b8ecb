#pragma once

#include "Engine/UI/Graphic.h"
#include "Engine/UI/TextLayout.h"

#include <string>

namespace Engine {

/// Words in the interface, in UTF-8 with the tags of TextLayout. They are set again only when they, their style or
/// their rectangle have changed.
class Text final : public Graphic {
public:
    TextStyle style;
    bool readsTags = true;

    const std::string& GetText() const { return _text; }
    void SetText(std::string_view text);

    /// Unlike a change made through `style`, these two also tell a ContentFitter.
    void SetFont(const Font* font);
    void SetFontSize(float size);

    /// The room it would like at its full size: unwrapped, and wrapped to its rectangle's width.
    float PreferredWidth() const;
    float PreferredHeight() const;

    /// Whether it leaves its rectangle even at its smallest size.
    bool Overflows() const { return GetLayout().Overflows(); }
    const TextLayout& GetLayout() const;

    void Paint(UiPainter& painter) override;

private:
    Vector2 Measure(float width) const;

    std::string _text;
    mutable TextLayout _layout;
    mutable TextStyle _laidOutStyle;
    mutable Rect _laidOutRect;
    mutable bool _isStale = true;
};

} // namespace Engine
