#pragma once

#include "Engine/Core/Rect.h"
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
    Engine::Insets margin{50.0f, 50.0f, 50.0f, 100.0f};     ///< From the edges of its parent, in canvas units.
    Engine::Rect footprint{-50.0f, -50.0f, 100.0f, 100.0f}; ///< What it covers about its position, at full size.

    void SetIcon(Engine::Sprite sprite) override;
    /// Stands where the ray from the player towards the target meets the margin.
    void SetScreenPosition(Engine::Vector2 viewportPosition, Engine::Vector2 playerViewport);
    void SetDistance(float distance);

    /// The line it stands on, inset by the margins, about the middle of its parent.
    Engine::Rect EdgeFrame() const;
};

} // namespace Corvane::Markers
