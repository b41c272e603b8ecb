#pragma once

#include "Engine/Render/Drawable.h"
#include "Engine/Render/Sprite.h"

namespace Engine {

/// A picture in the world, centred on its object and seen from both sides. Its shader is "Sprite" unless replaced.
class SpriteRenderer final : public Drawable {
public:
    enum class Facing {
        Local,  ///< In the object's xy plane, reading correctly from -z.
        Flat,   ///< In its xz plane, with the picture's top towards +z.
        Camera, ///< Parallel to the screen.
    };

    Sprite sprite; ///< Without one it is a plain quad, for a shader to paint.
    Color color = Color::White;
    Vector2 size = Vector2::One; ///< In the object's units. The sprite keeps its shape inside this box.
    Facing facing = Facing::Local;

    SpriteRenderer() : Drawable("Sprite") {}

    void Submit(DrawList& list) override;
};

} // namespace Engine
