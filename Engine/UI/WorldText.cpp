/*
 * Lays words out only when they or their style change, and turns each letter into a quad in the
 * world at every submission.
 */
#include "Engine/UI/WorldText.h"

namespace Engine {

void WorldText::SetText(std::string_view text) {
    if (text != _text) {
        _text = text;
        _laidOutStyle.reset();
    }
}

void WorldText::Submit(DrawList& list) {
    // An empty _laidOutStyle differs from any style, so new words force a layout just as a changed
    // style does. A new color needs none, being applied below each time.
    if (std::exchange(_laidOutStyle, style) != style) {
        _layout.Set(_text, style, Rect{});
    }
    const Transform& transform = GetTransform();
    // The axes carry the scale: at scale 3, a layout corner (2, 1) lands 6 along right and 3 along
    // up.
    const Vector3 right = (facesCamera ? list.View().right : transform.Right()) * transform.WorldScale().x;
    const Vector3 up = (facesCamera ? list.View().up : transform.Up()) * transform.WorldScale().y;

    _letters.clear();
    _layout.AppendQuads(color, _letters);
    for (const TextLayout::Quad& letter : _letters) {
        const std::array<Vector2, 4> corners = CornersOf(letter.bounds);
        const std::array<Vector2, 4> uvs = CornersOf(letter.region.uv);
        std::array<BatchVertex, 4> vertices;
        for (size_t index = 0; index < vertices.size(); ++index) {
            vertices[index] = {transform.Position() + right * corners[index].x + up * corners[index].y,
                               Color32::From(letter.color),
                               uvs[index],
                               {letter.edge}};
        }
        list.AddQuads(Style(letter.region.texture), vertices);
    }
}

} // namespace Engine
