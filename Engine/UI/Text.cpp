/*
 * Keeps a laid-out copy of the text, renewed in GetLayout when it is asked for, by painting or by
 * Overflows. The setters mark the object's layout as due, while the preferred sizes are measured
 * in a separate TextLayout and leave the painted one alone.
 */
#include "Engine/UI/Text.h"

#include "Engine/UI/LayoutDriver.h"
#include "Engine/UI/UiPainter.h"

namespace Engine {
namespace {

/// Room enough for any text, yet small enough to keep its measures exact.
constexpr float Unbounded = 100000.0f;

struct MeasuringTable {
    TextLayout layout;
};

} // namespace

void Text::SetText(std::string_view text) {
    if (text != _text) {
        _text = text;
        _isStale = true;
        LayoutDriver::InvalidateOn(GetGameObject());
    }
}

void Text::SetFont(const Font* font) {
    style.font = font;
    LayoutDriver::InvalidateOn(GetGameObject());
}

void Text::SetFontSize(float size) {
    style.size = size;
    LayoutDriver::InvalidateOn(GetGameObject());
}

float Text::PreferredWidth() const {
    return Measure(Unbounded).x;
}
float Text::PreferredHeight() const {
    return Measure(GetRectTransform().Size().x).y;
}

Vector2 Text::Measure(float width) const {
    TextStyle fullSize = style;
    // A smallest size of zero turns shrinking off. Aligned to the bottom left, the extent starts
    // at the origin, where the huge box costs no precision.
    fullSize.minSize = 0.0f;
    fullSize.alignment = Anchor::BottomLeft;
    TextLayout& layout = PerRun<MeasuringTable>().layout;
    layout.Set(_text, fullSize, {0.0f, 0.0f, width, Unbounded}, readsTags);
    return layout.Extent().Size();
}

const TextLayout& Text::GetLayout() const {
    const Rect rect = GetRectTransform().LocalRect();
    // The flag comes first in the condition, so it is cleared whichever test calls for the
    // renewal. The style is public, hence the comparison with a copy.
    if (std::exchange(_isStale, false) || style != _laidOutStyle || rect != _laidOutRect) {
        _layout.Set(_text, style, rect, readsTags);
        _laidOutStyle = style;
        _laidOutRect = rect;
    }
    return _layout;
}

void Text::Paint(UiPainter& painter) {
    painter.AddText(GetLayout(), GetColor());
}

} // namespace Engine
