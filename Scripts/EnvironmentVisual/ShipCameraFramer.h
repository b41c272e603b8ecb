#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Tween/Tween.h"

namespace Engine {
class Camera;
}

/// Turns and zooms the port's camera, from where it stands, until the ship on show just fits the picture.
class ShipCameraFramer final : public Engine::Component {
public:
    using Markers = std::vector<Engine::Ref<Engine::Transform>>;

    Engine::Ref<Engine::Camera> targetCamera;
    Markers boundsPos;    ///< What the camera frames. They take the local positions of a ship's markers, by index.
    float padding = 1.1f; ///< Multiplies the field of view.

    void SetBoundsPosInstant(const Markers& shipMarkers);
    void SetBoundsTwean(const Markers& shipMarkers);

private:
    /// The window may change its shape at any time.
    void LateUpdate() override { Frame(); }

    void Frame();

    Engine::Tween _markersTween;
};
