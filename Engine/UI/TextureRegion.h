#pragma once

#include "Engine/Core/Rect.h"

#include <array>

namespace Engine {

class Texture;

/// A rectangle of a texture, in texture coordinates.
struct TextureRegion {
    const Texture* texture = nullptr;
    Rect uv{0.0f, 0.0f, 1.0f, 1.0f};
};

/// Clockwise from the bottom left, as a quad takes them.
constexpr std::array<Vector2, 4> CornersOf(Rect rect) {
    return {rect.Min(), Vector2{rect.x, rect.Max().y}, rect.Max(), Vector2{rect.Max().x, rect.y}};
}

} // namespace Engine
