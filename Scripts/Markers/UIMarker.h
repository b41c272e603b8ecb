#pragma once

#include "Engine/Core/Vector2.h"
#include "Engine/UI/Insets.h"
#include "Scripts/Markers/Marker.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Corvane::Markers {

/// An icon with a distance, at the screen's edge.
class UIMarker : public Marker {
public:
    Engine::Ref<Engine::Image> icon;
    Engine::Ref<Engine::Text> distanceText;
    /// The room that an icon with its distance below needs, in canvas units.
    static constexpr Engine::Vector2 Footprint{170.0f, 150.0f};

    Engine::Insets margin{50.0f, 50.0f, 50.0f, 100.0f}; ///< From the edges of its parent, in canvas units.

    void SetIcon(Engine::Sprite sprite) override;
    /// Stands where the ray from the player towards the target meets the margin.
    void SetScreenPosition(Engine::Vector2 viewportPosition, Engine::Vector2 playerViewport);
    /// Slides it by so much, but not past the margin.
    void MoveWithinMargin(Engine::Vector2 offset);
    void SetDistance(float distance);
};

} // namespace Corvane::Markers
