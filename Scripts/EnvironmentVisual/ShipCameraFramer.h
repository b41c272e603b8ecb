#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Tween/Tween.h"

namespace Engine {
class Camera;
class RectTransform;
} // namespace Engine

/// Turns and zooms the port's camera, from where it stands, until the ship on show just fits the picture.
class ShipCameraFramer final : public Engine::Component {
public:
    using Markers = std::vector<Engine::Ref<Engine::Transform>>;

    Engine::Ref<Engine::Camera> targetCamera;
    Markers boundsPos;    ///< What the camera frames. They take the local positions of a ship's markers, by index.
    float padding = 1.1f; ///< Multiplies the field of view.
    /// The middle of the picture is kept no lower than this widget's middle, so that on a squat screen the ship rises
    /// clear of what lies along the foot of the screen, and the lens widens to keep its top on the screen. Optional.
    Engine::Ref<Engine::RectTransform> lowestMiddle;

    void SetBoundsPosInstant(const Markers& shipMarkers);
    void SetBoundsTwean(const Markers& shipMarkers);

private:
    /// The window may change its shape at any time.
    void LateUpdate() override { Frame(); }

    void Frame();
    /// The height on the screen of the highest corner of the ship's outline, in pixels from the bottom.
    float HighestMasthead() const;
    /// Tilts the camera down until the point is drawn no lower than the height, in pixels from the bottom.
    void RaiseOnScreen(Engine::Vector3 point, float lowestHeight);

    Engine::Tween _markersTween;
    Markers _outline; ///< The ship's own markers: the foot and the top of its outline, at opposite corners.
};
