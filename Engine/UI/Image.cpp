/*
 * Turns an image's settings into rectangles and quads for the painter. Paint first chooses the
 * area, the whole local rectangle for a sliced look or PictureRect otherwise, then makes one
 * brush, and then draws the filled part. Fill parts and texture coordinates are both fractions
 * from 0 to 1, so one part can cut the rectangle and the picture alike.
 */
#include "Engine/UI/Image.h"

#include "Engine/UI/Anchor.h"
#include "Engine/UI/UiPainter.h"

namespace Engine {
namespace {

constexpr Rect Whole{0.0f, 0.0f, 1.0f, 1.0f};

Vector2 SizeOf(const Sprite& sprite) {
    // One by one without a sprite, so that the divisions by this size still work.
    return sprite ? Vector2{static_cast<float>(sprite.Size().x), static_cast<float>(sprite.Size().y)} : Vector2::One;
}

Rect PartOf(Rect rect, Rect part) {
    return Rect::FromMinMax(rect.Min() + rect.Size() * part.Min(), rect.Min() + rect.Size() * part.Max());
}

/// The four lines that cut one axis into border, middle and border. Borders that do not fit are squeezed.
std::array<float, 4> SliceLines(float start, float length, float before, float after) {
    // Borders of 30 and 30 on a length of 40 are squeezed by 40 / 60 to 20 each, which leaves no
    // middle.
    const float squeeze = before + after > length ? length / (before + after) : 1.0f;
    return {start, start + before * squeeze, start + length - after * squeeze, start + length};
}

void PaintSliced(UiPainter& painter, const UiPainter::Brush& brush, const Image& image, Rect rect) {
    const Insets border = image.border;
    const float scale = image.borderScale;
    const Vector2 pixels = SizeOf(image.GetSprite());
    const auto xs = SliceLines(rect.x, rect.width, border.left * scale, border.right * scale);
    const auto ys = SliceLines(rect.y, rect.height, border.bottom * scale, border.top * scale);
    // The cuts in the picture ignore borderScale: a 16-pixel border of a 64-pixel sprite lies at
    // 0.25 however thick it is drawn.
    const auto us = SliceLines(0.0f, 1.0f, border.left / pixels.x, border.right / pixels.x);
    const auto vs = SliceLines(0.0f, 1.0f, border.bottom / pixels.y, border.top / pixels.y);
    for (size_t row = 0; row < 3; ++row) {
        for (size_t column = 0; column < 3; ++column) {
            painter.AddRect(brush, Rect::FromMinMax({xs[column], ys[row]}, {xs[column + 1], ys[row + 1]}),
                            Rect::FromMinMax({us[column], vs[row]}, {us[column + 1], vs[row + 1]}));
        }
    }
}

/// In wedges of an eighth of a turn, each of which ends on one straight side of the rectangle.
void PaintRadial(UiPainter& painter, const UiPainter::Brush& brush, Rect rect, float turns, bool isReversed) {
    // Corners fall on odd eighths of a turn, so the straight line between a wedge's two ends never
    // cuts one off.
    constexpr float Wedge = 1.0f / 8.0f;
    const auto rimAt = [isReversed](float turn) {
        const float angle = turn * 2.0f * Math::Pi;
        const Vector2 ray{isReversed ? -std::sin(angle) : std::sin(angle), std::cos(angle)};
        // Stretches the ray until its longer component is 0.5, which puts it on the edge: an
        // eighth of a turn, (0.71, 0.71), reaches the corner (1, 1).
        return Anchor::Center + ray * (0.5f / std::max(std::abs(ray.x), std::abs(ray.y)));
    };
    const auto place = [rect](Vector2 part) { return rect.Min() + rect.Size() * part; };
    for (float start = 0.0f; start < turns; start += Wedge) {
        const Vector2 from = rimAt(start);
        const Vector2 to = rimAt(std::min(start + Wedge, turns));
        // A triangle given as a quad, with the centre as both first and last point.
        painter.AddQuad(brush, {rect.Center(), place(from), place(to), rect.Center()},
                        {Anchor::Center, from, to, Anchor::Center});
    }
}

} // namespace

void Image::Paint(UiPainter& painter) {
    const bool isSliced = type == ImageType::Sliced || (type == ImageType::Filled && fillMethod == FillMethod::Sliced);
    const Rect rect = isSliced ? GetRectTransform().LocalRect() : PictureRect();
    if (rect.IsEmpty()) {
        return;
    }
    const Vector2 pixels = SizeOf(_sprite);
    // A stretched picture has two ratios, and the larger counts: 64 by 64 pixels over 128 by 32
    // units gives 2.
    const float unitsPerPixel = isSliced ? borderScale : std::max(rect.width / pixels.x, rect.height / pixels.y);
    const UiPainter::Brush brush{painter.RegionOf(_sprite, unitsPerPixel, _material.get()), GetColor(), saturation,
                                 _material.get()};

    const Rect part = FilledPart();
    // Tested before the others, because FilledPart would answer for a radial fill as if it were
    // horizontal.
    if (type == ImageType::Filled && fillMethod == FillMethod::Radial360) {
        PaintRadial(painter, brush, rect, _fillAmount, reverseFill);
    } else if (!isSliced) {
        painter.AddRect(brush, PartOf(rect, part), part);
    } else if (!part.IsEmpty()) {
        // The rectangle is narrowed before it is sliced, so a bar of 200 at a fill of 0.25 fits
        // both its ends into 50.
        PaintSliced(painter, brush, *this, PartOf(rect, part));
    }
}

Rect Image::PictureRect() const {
    const RectTransform& own = GetRectTransform();
    const Rect rect = own.LocalRect();
    if (!preserveAspect || !_sprite) {
        return rect;
    }
    const Vector2 pixels = SizeOf(_sprite);
    // The smaller ratio fits both ways: a 200 by 100 sprite in a 100 by 100 rectangle is shown at
    // 100 by 50.
    const Vector2 size = pixels * std::min(rect.width / pixels.x, rect.height / pixels.y);
    return Rect::FromMinMax(rect.Center() - size / 2.0f, rect.Center() + size / 2.0f);
}

Rect Image::FilledPart() const {
    if (type != ImageType::Filled) {
        return Whole;
    }
    const float start = reverseFill ? 1.0f - _fillAmount : 0.0f;
    return fillMethod == FillMethod::Vertical ? Rect{0.0f, start, 1.0f, _fillAmount}
                                              : Rect{start, 0.0f, _fillAmount, 1.0f};
}

} // namespace Engine
