/*
 * Compares the canvas's shape with 9:16 every frame and rearranges the slots when it changes
 * class. Entering the squat shape, Split records how the chase grids and arrows were built;
 * leaving it, Join puts that back, so the two must alternate. While the shape stays squat, the far
 * slots, chase rows and arrows are placed anew each frame. Moving between the tall and the built
 * shape only changes the framer's width share.
 */
#include "Scripts/Port/PortShapeLayout.h"

#include "Engine/UI/GridLayout.h"
#include "Scripts/EnvironmentVisual/ShipCameraFramer.h"

#include <algorithm>

using namespace Engine;

namespace Corvane::Port {
namespace {

/// The shape that the slots are built for, width over height.
constexpr float BuiltShape = 9.0f / 16.0f;
constexpr float ShapeTolerance = 0.002f; ///< A window a pixel off 9:16 counts as 9:16.
constexpr int BlockColumns = 2;
constexpr float EdgeMargin = 48.0f; ///< Canvas units between the slots or arrows and the edge of the screen.

/// Sets a rectangle so that its middle lies this far from its parent's middle, in canvas units.
void CenterOn(RectTransform& rect, Vector2 offset) {
    rect.SetAnchors(Anchor::Center, Anchor::Center);
    // An anchored position is that of the pivot, so the pivot's distance from the middle is added.
    // For a width of 100 and a pivot at the left edge that is -50.
    rect.SetAnchoredPosition(offset + rect.Size() * (rect.Pivot() - Anchor::Center));
}

} // namespace

PortShapeLayout::Placement PortShapeLayout::Placement::Of(const RectTransform& rect) {
    return {rect.AnchorMin(), rect.AnchorMax(), rect.Pivot(), rect.AnchoredPosition(), rect.Size()};
}

void PortShapeLayout::Placement::ApplyTo(RectTransform& rect) const {
    rect.SetAnchors(anchorMin, anchorMax);
    rect.SetPivot(pivot);
    rect.SetSize(size);
    // The position goes last: it is measured from the anchors to the pivot, which must be the
    // built ones by then.
    rect.SetAnchoredPosition(position);
}

void PortShapeLayout::LateUpdate() {
    const Vector2 canvas = GetRectTransform().Size();
    // A canvas without height has no shape yet, and the division below would fail.
    if (canvas.y <= 0.0f) {
        return;
    }
    const float shape = canvas.x / canvas.y;
    // The built shape is 0.5625. A canvas of 1081 by 1920 gives about 0.563 and still counts as
    // built, 3:4 gives 0.75 and is squat, and 9:20 gives 0.45 and is tall.
    const Shape now = shape > BuiltShape + ShapeTolerance   ? Shape::Squat
                      : shape < BuiltShape - ShapeTolerance ? Shape::Tall
                                                            : Shape::AsBuilt;
    // _shape starts as AsBuilt, so Join cannot run before a Split has filled the saved placements.
    if (now != _shape) {
        if (now == Shape::Squat) {
            Split();
        } else if (_shape == Shape::Squat) {
            Join();
        }
        _shape = now;
        if (framer) {
            framer->widthShare = now == Shape::Squat ? squatWidthShare : now == Shape::Tall ? tallWidthShare : 1.0f;
        }
    }
    if (_shape == Shape::Squat) {
        PlaceFarSlots();
        PlaceArrows();
    }
}

void PortShapeLayout::Split() {
    // With the row's grid switched off, it does not lay the slots out again over the positions set
    // by PlaceFarSlots.
    farSide->SetEnabled(false);
    _bowChase = Placement::Of(bowChase->GetRectTransform());
    _sternChase = Placement::Of(sternChase->GetRectTransform());
    // Join gives this one pair of values to both chase grids, so the two must be built with the
    // same columns and alignment.
    _chaseColumns = bowChase->columns;
    _chaseAlignment = bowChase->alignment;
    _previousArrow = Placement::Of(*previousArrow);
    _nextArrow = Placement::Of(*nextArrow);
    if (framer) {
        // Takes the ceiling out of the framer and leaves it empty; Join hands it back.
        _farCeiling = std::exchange(framer->slotsCeiling, {});
    }
}

void PortShapeLayout::Join() {
    farSide->SetEnabled(true);
    for (GridLayout* chase : {bowChase.Get(), sternChase.Get()}) {
        chase->columns = _chaseColumns;
        chase->alignment = _chaseAlignment;
        chase->Invalidate();
    }
    _bowChase.ApplyTo(bowChase->GetRectTransform());
    _sternChase.ApplyTo(sternChase->GetRectTransform());
    _previousArrow.ApplyTo(*previousArrow);
    _nextArrow.ApplyTo(*nextArrow);
    if (framer) {
        framer->slotsCeiling = _farCeiling;
    }
}

int PortShapeLayout::FarSlotCount() const {
    // Must use the same test as the loop in PlaceFarSlots, or the halves would not add up to the
    // slots placed.
    return static_cast<int>(std::ranges::count_if(
        farSide->GetTransform().Children(), [](Transform* child) { return child->GetGameObject().IsActiveSelf(); }));
}

void PortShapeLayout::PlaceFarSlots() {
    const Vector2 pitch = farSide->cellSize + farSide->spacing;
    // From the row's middle, which is the screen's, to the middles of the blocks' outer columns.
    const float halfRow = 0.5f * GetRectTransform().Size().x - EdgeMargin - 0.5f * farSide->cellSize.x;
    const int count = FarSlotCount();
    // The bow's half takes the odd slot: five slots split into three and two.
    const int bowHalf = (count + 1) / 2;
    const int sternHalf = count - bowHalf;
    int index = 0;
    for (Transform* child : farSide->GetTransform().Children()) {
        if (!child->GetGameObject().IsActiveSelf()) {
            continue;
        }
        // The blocks mirror each other: a short last row keeps to the outer edge, as the row's ends did.
        const bool isBow = index < bowHalf;
        const int place = isBow ? index : index - bowHalf;
        const int row = place / BlockColumns;
        const int inRow = std::min(BlockColumns, (isBow ? bowHalf : sternHalf) - row * BlockColumns);
        // In the stern's block a short row is pushed to the right. With three slots there, the
        // last is alone in its row and gets column 1, not 0.
        const int column = place % BlockColumns + (isBow ? 0 : BlockColumns - inRow);
        // With a canvas 1440 wide, cells of 160 and spacing of 20, halfRow is 592 and the pitch
        // 180. The bow's columns stand at -592 and -412, the stern's at 412 and 592.
        const float x = isBow ? -halfRow + pitch.x * static_cast<float>(column)
                              : halfRow - pitch.x * static_cast<float>(BlockColumns - 1 - column);
        CenterOn(RectTransform::Of(child->GetGameObject()), {x, -pitch.y * static_cast<float>(row)});
        ++index;
    }
    // The bow's half is never the smaller, so its rows set the depth for both sides and the chase
    // rows stay level. Even with no far slots, one row's height is kept.
    const int rows = std::max(1, (bowHalf + BlockColumns - 1) / BlockColumns);
    const float rowsDown = pitch.y * static_cast<float>(rows);
    const float blockMiddle = halfRow - 0.5f * pitch.x * static_cast<float>(BlockColumns - 1);
    // A lone chase slot stands at the outer edge, under the far side's first or last one.
    PlaceChase(*bowChase, {-blockMiddle, -rowsDown}, Anchor::Left);
    PlaceChase(*sternChase, {blockMiddle, -rowsDown}, Anchor::Right);
}

void PortShapeLayout::PlaceChase(GridLayout& chase, Vector2 offset, Vector2 alignment) const {
    const RectTransform& far = farSide->GetRectTransform();
    RectTransform& rect = chase.GetRectTransform();
    const Vector2 pitch = chase.cellSize + chase.spacing;
    // This runs every frame, so the grid is invalidated only when something has really changed.
    if (chase.columns != BlockColumns || chase.alignment != alignment) {
        chase.columns = BlockColumns;
        chase.alignment = alignment;
        chase.Invalidate();
    }
    // Sharing the far row's anchors lets both positions be measured from the same point, provided
    // that both rectangles have the same parent.
    rect.SetAnchors(far.AnchorMin(), far.AnchorMax());
    rect.SetPivot(Anchor::Center);
    rect.SetSize({pitch.x * static_cast<float>(BlockColumns) - chase.spacing.x, chase.cellSize.y});
    // Steps from the far row's pivot to its middle. With the pivot at the top edge and a height of
    // 160, that is 80 down.
    const Vector2 farMiddle = far.AnchoredPosition() + far.Size() * (Anchor::Center - far.Pivot());
    rect.SetAnchoredPosition(farMiddle + offset);
}

void PortShapeLayout::PlaceArrows() const {
    const Rect canvas = GetRectTransform().ScreenRect();
    // Only the squat shape gets here, and that implies a width above zero.
    const float scale = canvas.width / GetRectTransform().Size().x; // Pixels per canvas unit.
    const float width = nextArrow->Size().x;
    const float height = canvas.Max().y - arrowsBelowTop * scale;
    // At 2 pixels per unit, a canvas ending at 2160 and an arrow 100 wide put the middle at 2160 -
    // 98 * 2 = 1964. With a gap of 40 the previous arrow, taken to be as wide, goes to 1684.
    const float nextMiddle = canvas.Max().x - (EdgeMargin + 0.5f * width) * scale;
    const auto placeAt = [&](RectTransform& arrow, float x) {
        // SetPosition moves the pivot, so its distance from the arrow's middle is added, here in
        // pixels.
        const Vector2 pivotOffset = arrow.Size() * (arrow.Pivot() - Anchor::Center) * scale;
        arrow.SetPosition({x + pivotOffset.x, height + pivotOffset.y, arrow.Position().z});
    };
    placeAt(*nextArrow, nextMiddle);
    placeAt(*previousArrow, nextMiddle - (width + arrowsGap) * scale);
}

} // namespace Corvane::Port
