#pragma once

#include "Engine/Render/Sprite.h"
#include "Engine/UI/Graphic.h"

#include <memory>

namespace Engine {

class Material;

enum class ImageType {
    Simple,
    Sliced, ///< The borders keep their size and the middle stretches.
    Filled, ///< Only fillAmount of it shows, by its fillMethod.
};

enum class FillMethod {
    Horizontal, ///< Cut off, from the left.
    Vertical,   ///< Cut off, from the bottom.
    Sliced,     ///< Sliced and narrowed, from the left: a bar that keeps both its round ends.
    Radial360,  ///< Clockwise from the top.
};

/// A picture in the interface, tinted by its colour. Without a sprite it is a plain rectangle. Any
/// texture, a camera's included, can be shown through `Sprite(texture)`.
class Image final : public Graphic {
public:
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    bool reverseFill = false;    ///< Fills from the right, from the top, or anticlockwise.
    bool preserveAspect = false; ///< Centres an unsliced picture in its rectangle instead of stretching it.

    /// The parts of the sprite that slicing does not stretch, in the sprite's pixels.
    Insets border;
    float borderScale = 1.0f; ///< Canvas units per pixel of the border.

    /// From 0, grey, to 1, its own colours.
    float saturation = 1.0f;

    const Sprite& GetSprite() const { return _sprite; }
    void SetSprite(Sprite sprite) { _sprite = std::move(sprite); }

    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount) { _fillAmount = amount > 0.0f ? Math::Clamp01(amount) : 0.0f; }

    /// Null for the usual look. An image with a material of its own costs a draw call; see Shaders/Ui.glsl.
    const std::shared_ptr<Material>& GetMaterial() const { return _material; }
    void SetMaterial(std::shared_ptr<Material> material) { _material = std::move(material); }

    void Paint(UiPainter& painter) override;

private:
    Rect PictureRect() const;
    Rect FilledPart() const;

    Sprite _sprite;
    std::shared_ptr<Material> _material;
    float _fillAmount = 1.0f;
};

} // namespace Engine
