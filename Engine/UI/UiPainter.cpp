/*
 * Turns the flattened interface into quads each time the overlay is drawn. Draw walks the nodes
 * back to front, and Begin sets the current node and its place on the screen before the node's
 * graphic paints through the Add methods. Those methods and RegionOf read that state, so they may
 * only be called from within Paint. Corners go through ToScreen and colours through Faded, so a
 * graphic need not know its place or inherited alpha; AddScreenQuads alone leaves positions as
 * they are.
 */
#include "Engine/UI/UiPainter.h"

#include "Engine/UI/Font.h"
#include "Engine/UI/Graphic.h"

namespace Engine {

UiPainter::UiPainter() {
    DrawList::OnOverlay().Add(this, &UiPainter::Draw);
}

TextureRegion UiPainter::RegionOf(const Sprite& sprite, float unitsPerPixel, const Material* material) const {
    // With a material of its own, or a sprite that has no asset name, the sprite's whole texture
    // is used with uv from 0 to 1, not a place in the atlas.
    if (material != nullptr || (sprite && sprite.Asset().empty())) {
        return {sprite.GetTexture().get()};
    }
    // By the canvas's scale alone: a picture is not made anew for each size that a tween takes it through.
    UiAtlas& atlas = PerRun<UiAtlas>();
    return sprite ? atlas.Find(sprite, unitsPerPixel * _node->rect->Root().LocalScale().x) : atlas.White();
}

void UiPainter::AddRect(const Brush& brush, Rect rect, Rect part) {
    if (!rect.IsEmpty()) {
        AddQuad(brush, CornersOf(rect), CornersOf(part));
    }
}

void UiPainter::AddQuad(const Brush& brush, const std::array<Vector2, 4>& corners,
                        const std::array<Vector2, 4>& parts) {
    const Rect rect = _node->rect->LocalRect();
    const Rect uv = brush.region.uv;
    const Color32 color = Faded(brush.color);
    std::array<BatchVertex, 4> vertices;
    for (size_t index = 0; index < vertices.size(); ++index) {
        const Vector2 point = corners[index];
        // A brush's own material gets the point's offset from the rectangle's corner and the
        // rectangle's size. The shared material gets an edge of 0 and the saturation in third
        // place, the same layout that AddText fills.
        const Vector4 extra = brush.material != nullptr
                                  ? Vector4{point.x - rect.x, point.y - rect.y, rect.width, rect.height}
                                  : Vector4{0.0f, 0.0f, brush.saturation * _node->context.saturation};
        vertices[index] = {Vector3::FromXY(ToScreen(point)), color, uv.Min() + uv.Size() * parts[index], extra};
    }
    Submit(brush.material != nullptr ? brush.material : _material.get(), brush.region.texture, vertices);
}

void UiPainter::AddText(const TextLayout& layout, Color color) {
    // The length of _up is screen pixels per unit, so a 50 unit font at a scale of 2 has 100
    // pixels to the em; EmsPerLevel turns that into pixels per level of the distance field.
    const float pixelsPerLevel = layout.FontSize() * _up.Magnitude() * Font::EmsPerLevel;
    _letters.clear();
    layout.AppendQuads(color, _letters);
    for (const TextLayout::Quad& letter : _letters) {
        const std::array<Vector2, 4> corners = CornersOf(letter.bounds);
        const std::array<Vector2, 4> uvs = CornersOf(letter.region.uv);
        const Color32 ink = Faded(letter.color);
        std::array<BatchVertex, 4> vertices;
        for (size_t index = 0; index < vertices.size(); ++index) {
            vertices[index] = {Vector3::FromXY(ToScreen(corners[index])),
                               ink,
                               uvs[index],
                               {letter.edge, pixelsPerLevel, _node->context.saturation}};
        }
        Submit(_material.get(), letter.region.texture, vertices);
    }
}

void UiPainter::AddScreenQuads(DrawStyle style, Color color, std::span<BatchVertex> corners) {
    const Color32 tint = Faded(color);
    // Bytes stand for 0 to 1: 255 leaves the other factor as it is, and 128 by 128 gives 64.
    const auto multiply = [](uint8_t a, uint8_t b) { return static_cast<uint8_t>(a * b / 255); };
    for (BatchVertex& corner : corners) {
        const Color32 own = corner.color;
        corner.color = {multiply(own.r, tint.r), multiply(own.g, tint.g), multiply(own.b, tint.b),
                        multiply(own.a, tint.a)};
    }
    style.clip = _node->context.clip;
    _list->AddQuads(style, corners);
}

void UiPainter::Draw(DrawList& list) {
    _list = &list;
    if (_material == nullptr) {
        _material = Material::Shared("Ui");
    }
    for (const UiNode& node : PerRun<UiTree>().Flatten()) {
        if (node.graphic != nullptr && node.context.alpha * node.graphic->Alpha() > 0.0f &&
            node.rect->WorldScale().x != 0.0f) {
            Begin(node);
            node.graphic->Paint(*this);
        }
    }
}

void UiPainter::Begin(const UiNode& node) {
    const Vector2 scale = node.rect->WorldScale().XY() * node.context.pressScale;
    _node = &node;
    // A press scales about the screen's origin and then shifts, so the position takes both while
    // the two axes below take only the scale.
    _origin = node.rect->Position().XY() * node.context.pressScale + node.context.pressShift;
    _right = node.rect->Right().XY() * scale.x;
    _up = node.rect->Up().XY() * scale.y;
}

void UiPainter::Submit(const Material* material, const Texture* texture, const std::array<BatchVertex, 4>& corners) {
    Vector3 min = corners[0].position;
    Vector3 max = min;
    for (const BatchVertex& corner : corners) {
        min = Vector3::Min(min, corner.position);
        max = Vector3::Max(max, corner.position);
    }
    // The quad may be turned, so the box around its corners is tested. One that only partly
    // overlaps is sent whole, with the clip beside it.
    if (Rect::FromMinMax(min.XY(), max.XY()).Overlaps(_node->context.clip)) {
        _list->AddQuads({.material = material, .texture = texture, .clip = _node->context.clip}, corners);
    }
}

} // namespace Engine
