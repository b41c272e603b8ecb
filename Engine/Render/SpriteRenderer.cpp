/*
 * Builds one quad from the object's transform or the camera's axes and submits it in the sprite's
 * texture.
 */
#include "Engine/Render/SpriteRenderer.h"

#include "Engine/Render/Quad.h"

namespace Engine {

void SpriteRenderer::Submit(DrawList& list) {
    Vector2 half = size * 0.5f;
    if (sprite) {
        const Vector2 shape{static_cast<float>(sprite.Size().x), static_cast<float>(sprite.Size().y)};
        // The smaller ratio fits both sides: 200 by 100 pixels in a 1 by 1 box gives halves of 0.5
        // and 0.25.
        half = shape * std::min(half.x / shape.x, half.y / shape.y);
    }

    const Transform& transform = GetTransform();
    const Vector3 scale = transform.WorldScale();
    const Vector3 right = (facing == Facing::Camera ? list.View().right : transform.Right()) * scale.x;
    // A flat picture's top lies along z, so z scales it.
    const Vector3 top = facing == Facing::Flat     ? transform.Forward() * scale.z
                        : facing == Facing::Camera ? list.View().up * scale.y
                                                   : transform.Up() * scale.y;
    list.AddQuads(Style(sprite.GetTexture().get()),
                  QuadCorners(transform.Position(), right * half.x, top * half.y, color));
}

} // namespace Engine
