#pragma once

#include "Engine/Render/DrawList.h"
#include "Engine/Render/Material.h"
#include "Engine/UI/TextLayout.h"
#include "Engine/UI/UiAtlas.h"
#include "Engine/UI/UiTree.h"

namespace Engine {

/// Draws the canvases over each drawn frame, and is what their graphics paint with. Shapes are given in the space of
/// the rectangle being painted; it adds the place, fade and clip that the rectangle inherits.
class UiPainter final : public Object {
public:
    /// What shapes are filled with.
    struct Brush {
        TextureRegion region;
        Color color;
        float saturation = 1.0f;
        const Material* material = nullptr;
    };

    UiPainter();

    /// `unitsPerPixel` is how large the sprite is shown: canvas units for each of its pixels.
    TextureRegion RegionOf(const Sprite& sprite, float unitsPerPixel, const Material* material) const;

    /// `part` and `parts` are fractions of the brush's region.
    void AddRect(const Brush& brush, Rect rect, Rect part = {0.0f, 0.0f, 1.0f, 1.0f});
    void AddQuad(const Brush& brush, const std::array<Vector2, 4>& corners, const std::array<Vector2, 4>& parts);
    void AddText(const TextLayout& layout, Color color);

    /// For quads that are in screen pixels already. Their colours are multiplied in place.
    void AddScreenQuads(DrawStyle style, Color color, std::span<BatchVertex> corners);

private:
    void Draw(DrawList& list);
    void Begin(const UiNode& node);
    Vector2 ToScreen(Vector2 point) const { return _origin + _right * point.x + _up * point.y; }
    Color32 Faded(Color color) const { return Color32::From(color.WithAlpha(color.a * _node->context.alpha)); }

    /// Skips a quad that is wholly clipped.
    void Submit(const Material* material, const Texture* texture, const std::array<BatchVertex, 4>& corners);

    MaterialPtr _material; ///< Loaded for the first drawn frame.
    DrawList* _list = nullptr;
    const UiNode* _node = nullptr;
    Vector2 _origin;
    Vector2 _right;
    Vector2 _up;
    std::vector<TextLayout::Quad> _letters;
};

} // namespace Engine
