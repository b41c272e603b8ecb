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
    /// The share of the picture's width, about its middle, that the framed box may span: less where something stands
    /// at the sides of the ship. Above 0, up to 1.
    float widthShare = 1.0f;
    /// The middle of the picture is kept no lower than this widget's middle, so that on a squat screen the ship rises
    /// clear of what lies along the foot of the screen, and the lens widens to keep its top on the screen. Optional.
    Engine::Ref<Engine::RectTransform> lowestMiddle;
    /// The lens widens until the mastheads stand below this widget's foot rather than the screen's top, so that what
    /// hangs from the top of the screen does not hide the sails. Optional.
    Engine::Ref<Engine::RectTransform> ceiling;
    /// The lens widens further to bring the mastheads under this widget's foot too: the far row of slots, which would
    /// hide the flags and topmasts. Only if `slotsWidening` times is enough: on a squat screen clearing them would draw
    /// a tall ship half its size, and widening part of the way would draw it smaller and still covered. Optional.
    Engine::Ref<Engine::RectTransform> slotsCeiling;
    float slotsWidening = 1.3f; ///< Times the field of view that clears the ceiling; 1 or more.

    void SetBoundsPosInstant(const Markers& shipMarkers);
    void SetBoundsTwean(const Markers& shipMarkers);

private:
    /// The window may change its shape at any time.
    void LateUpdate() override { Frame(); }

    void Frame();
    /// The height on the screen of the top of the ship's outline over its keel, in pixels from the bottom.
    float HighestMasthead() const;
    /// How high on the screen the mastheads may be drawn under a widget, in pixels from the bottom.
    float Headroom(const Engine::Ref<Engine::RectTransform>& under) const;
    /// Widens the lens, up to the widest field of view in degrees, until the mastheads stand under the headroom while
    /// the middle stays no lower than the lowest height. Heights are in pixels from the bottom.
    /// Where that takes a wider lens than the widest, it leaves the camera as it was.
    void FitUnder(Engine::Vector3 middle, float lowestHeight, float headroom, float widest);
    /// The vertical one, in degrees, that draws the mastheads at the top height once the point is raised to the
    /// middle height. The camera looks at the point; heights are in pixels from the bottom.
    float FieldOfViewToFit(Engine::Vector3 middle, float middleHeight, float topHeight) const;
    /// Tilts the camera down until the point is drawn no lower than the height, in pixels from the bottom.
    void RaiseOnScreen(Engine::Vector3 point, float lowestHeight);

    Engine::Tween _markersTween;
    Markers _outline; ///< The ship's own markers: the foot and the top of its outline, at opposite corners.
};
