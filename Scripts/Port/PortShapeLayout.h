#pragma once

#include "Engine/UI/Widget.h"

namespace Engine {
class GridLayout;
} // namespace Engine

class ShipCameraFramer;

namespace Corvane::Port {

/// Fits the port's slots, and the ship among them, to the shape of the screen; the slots are built for 9:16.
/// On a squatter screen there is no room above the ship for the row of her far side's slots: it would hide her flags
/// and topmasts. There that side's slots stand in two blocks beside her rigging, the bow's half on the left and the
/// stern's on the right, each block with its chase slots in a row under it, and the arrows that leaf through the
/// shipyard move beside the quests, out of the blocks' way. On a taller screen the slots stay where they were built,
/// and the ship, which the camera then fits to the screen's width, is kept a little narrower, clear of the chase
/// slots at the sides. It lives on the rectangle that holds the slots, which covers the canvas.
class PortShapeLayout final : public Engine::Widget {
public:
    Engine::Ref<Engine::GridLayout> farSide;  ///< The far side's row: its middle is the middle of the blocks' top row.
    Engine::Ref<Engine::GridLayout> bowChase; ///< A column of slots at the left.
    Engine::Ref<Engine::GridLayout> sternChase; ///< A column of slots at the right.
    Engine::Ref<Engine::RectTransform> previousArrow;
    Engine::Ref<Engine::RectTransform> nextArrow;
    /// Told to leave the far row out of its framing while the row stands apart, and how wide to draw the ship.
    Engine::Ref<ShipCameraFramer> framer;
    /// Shares of the screen's width for the box that the framer fits, above 0 and up to 1.
    float squatWidthShare = 0.6f;  ///< Between the blocks.
    float tallWidthShare = 0.9f;   ///< Between the chase slots.
    float arrowsBelowTop = 320.0f; ///< Canvas units from the top of the screen to the arrows' middle.
    float arrowsGap = 40.0f;       ///< Canvas units between the two arrows.

    bool IsSquat() const { return _shape == Shape::Squat; }

private:
    /// Where a rectangle was built, to go back to on a taller screen.
    struct Placement {
        Engine::Vector2 anchorMin;
        Engine::Vector2 anchorMax;
        Engine::Vector2 pivot;
        Engine::Vector2 position;
        Engine::Vector2 size;

        static Placement Of(const Engine::RectTransform& rect);
        void ApplyTo(Engine::RectTransform& rect) const;
    };

    /// The window may change its shape at any time, and the ship on show her number of mounts.
    void LateUpdate() override;

    enum class Shape { AsBuilt, Squat, Tall };

    void Split();
    void Join();
    /// The far side's slots that the ship has mounts for, into the blocks, in order from the bow.
    void PlaceFarSlots();
    /// A chase grid as a row under its block, whose middle is this far from the far row's middle, in canvas units.
    void PlaceChase(Engine::GridLayout& chase, Engine::Vector2 offset, Engine::Vector2 alignment) const;
    void PlaceArrows() const;
    int FarSlotCount() const;

    Shape _shape = Shape::AsBuilt;
    Placement _bowChase;
    Placement _sternChase;
    Placement _previousArrow;
    Placement _nextArrow;
    int _chaseColumns = 1;
    Engine::Vector2 _chaseAlignment;
    Engine::Ref<Engine::RectTransform> _farCeiling;
};

} // namespace Corvane::Port
