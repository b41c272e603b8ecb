#pragma once

namespace Engine {

/// Shaders give colours that are not premultiplied, except for Premultiplied.
enum class Blend { Opaque, Alpha, Additive, Premultiplied };

/// Which faces are left out. The front of a triangle is the side from which its corners run clockwise.
enum class Cull { Back, Front, None };

/// Lower queues are drawn first. Any number between these will do.
namespace RenderQueue {
inline constexpr int Background = 1000;
inline constexpr int Opaque = 2000;
inline constexpr int Transparent = 3000;
inline constexpr int OnTop = 4000;
} // namespace RenderQueue

/// How a material's triangles meet what is already drawn.
struct RenderState {
    Blend blend = Blend::Opaque;
    Cull cull = Cull::Back;
    bool testsDepth = true;
    bool writesDepth = true;
    int queue = RenderQueue::Opaque;

    bool operator==(const RenderState&) const = default;
};

} // namespace Engine
