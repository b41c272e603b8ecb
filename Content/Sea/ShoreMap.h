#pragma once

#include "Engine/Core/Vector3.h"
#include "Engine/Render/Picture.h"

namespace Content {

/// A chart of how near the land is, from which the sea takes its shallows and its surf. It is drawn from the lines
/// where models cut the water, so an island, a rock and a harbour wall all get their own without further authoring.
class ShoreMap {
public:
    /// The surf channel runs from 1 this far inside the land to 0 at SurfReach out at sea. Sea.glsl knows both.
    static constexpr float SurfInset = 2.0f;
    static constexpr float SurfReach = 8.0f;

    /// The sea bed falls away from a beach to deep water over this distance.
    static constexpr float ShallowsReach = 24.0f;

    /// Covers the square from -halfWidth to halfWidth about the world's origin; beyond it the sea is deep.
    explicit ShoreMap(float halfWidth);

    /// Draws the line along which a triangle, in world space, cuts y = 0, if it does. A gentle slope has wide shallows
    /// before it, a steep one narrow ones, and a thing that only floats has none.
    void AddTriangle(Engine::Vector3 a, Engine::Vector3 b, Engine::Vector3 c);

    float HalfWidth() const { return _halfWidth; }

    /// Rows from south to north. Red is the surf channel; green is 1 at a beach and 0 in deep water.
    const Engine::Picture& Texels() const { return _texels; }

    /// The texel under a point of the sea's plane.
    Engine::Color32 At(Engine::Vector2 point) const;

private:
    void DrawSurf(Engine::Vector2 from, Engine::Vector2 to, Engine::Vector2 seaward);
    void DrawShallows(Engine::Vector2 shore, float width);
    int TexelIndex(float coordinate) const;

    /// Calls draw(texel, its centre) for the square about a point.
    template <class Draw>
    void ForTexelsNear(Engine::Vector2 point, float reach, Draw draw);

    float _halfWidth;
    int _size;
    float _texelWidth;
    Engine::Picture _texels;
};

} // namespace Content
