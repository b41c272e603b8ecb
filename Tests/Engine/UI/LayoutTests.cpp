/*
 * Checks where anchors, rows, grids and fitted text put their rectangles. Tests build a small tree
 * under the fixture's canvas, let a frame or a direct rebuild run the layout, then compare sizes
 * and places. Places in a parent are measured from its top-left corner, while screen rectangles
 * have y pointing up. The canvas stays 1536 units wide, so one pixel is two units on the initial
 * screen.
 */
#include "Engine/UI/ContentFitter.h"
#include "Engine/UI/GridLayout.h"
#include "Engine/UI/LinearLayout.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UiHitTest.h"
#include "Tests/Engine/UI/UiTest.h"
#include "Tools/Allocations/Counter.h"

namespace Tests {

using namespace Engine;

namespace {

using Layout = UiTest;

/// From the parent's top-left corner, with y down.
Rect PlaceOf(const Transform& child) {
    const RectTransform& rect = RectTransform::Of(child);
    const Rect parent = rect.ParentRect()->LocalRect();
    // The local rectangle is relative to the child's own position, so adding its left and top
    // edges gives the top-left corner in the parent's space, still with y up.
    const Vector2 corner = rect.LocalPosition().XY() + Vector2{rect.LocalRect().x, rect.LocalRect().Max().y};
    return {corner.x - parent.x, parent.Max().y - corner.y, rect.Size().x, rect.Size().y};
}

TEST_F(Layout, AnchorsFollowTheScreen) {
    RectTransform& bar = canvas->CreateChild("Bar");
    bar.SetAnchors(Anchor::TopLeft, Anchor::TopRight);
    bar.SetOffsets({48, -248}, {-48, -48});
    EXPECT_EQ(bar.ScreenRect(), (Rect{24, 900, 720, 100}));

    Screen::SetSize({1536, 3000});
    RunFrames();
    // At 1536 pixels wide a unit is one pixel, so the 48 unit margins show unchanged: the bottom
    // edge is 3000 - 48 - 200 = 2752.
    EXPECT_EQ(bar.ScreenRect(), (Rect{48, 2752, 1440, 200}));
}

TEST_F(Layout, WorldPositionAndAnchoredPositionAgree) {
    RectTransform& panel = Box(*canvas, "Panel", {400, 400}, {200, 0});
    RectTransform& coin = Box(*canvas, "Coin", {50, 50});
    coin.SetAnchors(Anchor::BottomLeft, Anchor::BottomLeft);
    coin.SetPosition({100, 60});
    // Two units to the pixel, measured from the bottom-left anchor, turn (100, 60) into (200,
    // 120).
    EXPECT_EQ(coin.AnchoredPosition(), (Vector2{200, 120}));

    coin.SetParent(panel, Keep::WorldPose);
    EXPECT_EQ(coin.ScreenRect().Center(), (Vector2{100, 60}));
    coin.SetAnchoredPosition({});
    coin.SetParent(canvas, Keep::LocalPose);
    // The zero offset from the anchor is kept rather than the place on screen, so the coin lands
    // on the canvas's own bottom-left corner.
    EXPECT_EQ(coin.ScreenRect().Center(), Vector2::Zero);
}

TEST_F(Layout, ARowFollowsActivationOrderAndReparenting) {
    RectTransform& row = Box(*canvas, "Row", {1000, 200});
    auto& layout = row.Add<LinearLayout>();
    layout.axis = LayoutAxis::Row;
    layout.padding = 10;
    layout.spacing = 20;
    layout.alignment = Anchor::BottomLeft;
    RectTransform& first = Box(row, "First", {100, 50});
    RectTransform& filler = Box(row, "Filler", {1, 80});
    RectTransform& last = Box(row, "Last", {200, 50});
    filler.Add<LayoutItem>().grow = 1;
    Box(row, "Badge", {500, 500}).Add<LayoutItem>().ignoreLayout = true;
    // Lays the row out at once; the changes further down wait for a frame instead.
    row.RebuildLayout();
    // The filler gets what is left: 1000 - 2 * 10 padding - 2 * 20 spacing - 300 for its
    // neighbours = 640. The ignored badge takes no room and no spacing. Bottom alignment gives y =
    // 200 - 10 - 80 = 110.
    EXPECT_EQ(PlaceOf(filler), (Rect{130, 110, 640, 80}));
    EXPECT_EQ(PlaceOf(last), (Rect{790, 140, 200, 50}));

    filler.GetGameObject().SetActive(false);
    RunFrames();
    // An inactive child gives up its spacing too: 10 + 100 + 20 = 130.
    EXPECT_EQ(PlaceOf(last).x, 130);
    last.SetAsFirstSibling();
    RunFrames();
    EXPECT_EQ(PlaceOf(first).x, 230);
    last.SetParent(canvas);
    RunFrames();
    EXPECT_EQ(PlaceOf(first).x, 10);
}

TEST_F(Layout, AGridWrapsAndCentresItsLastRow) {
    RectTransform& grid = Box(*canvas, "Grid", {340, 0});
    grid.Add<GridLayout>().spacing = {20, 10};
    grid.Add<ContentFitter>().fitsHeight = true;
    for (int count = 0; count < 4; ++count) {
        grid.CreateChild("Cell");
    }
    RunFrames();
    // Three cells of 100 with two gaps of 20 fill the 340 exactly, so the fourth wraps, and two
    // rows with a gap of 10 make 210.
    EXPECT_EQ(grid.Size().y, 210);
    EXPECT_EQ(PlaceOf(grid.Child(2)), (Rect{240, 0, 100, 100}));
    // Alone in its row, the cell is centred: (340 - 100) / 2 = 120.
    EXPECT_EQ(PlaceOf(grid.Child(3)), (Rect{120, 110, 100, 100}));
}

TEST_F(Layout, ALongerTextGrowsItsColumnInOneFrameWithoutAllocating) {
    RectTransform& column = Box(*canvas, "Column", {400, 0});
    column.Add<LinearLayout>().stretchAcross = true;
    column.Add<ContentFitter>().fitsHeight = true;
    auto& text = column.CreateChild("Story").Add<Text>();
    text.style.wraps = true;
    text.GetRectTransform().Add<ContentFitter>().fitsHeight = true;
    Touchable(column, "Footer", {10, 100});

    const auto heightWith = [&](std::string_view words) {
        text.SetText(words);
        RunFrames();
        // The result is not needed: the call puts hit testing under the allocation count below.
        UiHitTest::Top(At(0, 0));
        return column.Size().y;
    };
    const float oneLine = heightWith("Land ho");
    // The longer text takes three lines. The column must follow the text's own fitter in the same
    // frame, or the old height would be read here.
    EXPECT_NEAR(heightWith("Land ho, two points to larboard"), oneLine + 2 * text.style.size * text.style.lineHeight,
                0.1f);
    EXPECT_FALSE(text.Overflows());

    // Counting starts after both texts have been laid out once, when the buffers have reached the
    // size they need.
    const Allocations::Counter allocations;
    heightWith("Land ho");
    heightWith("Land ho, two points to larboard");
    EXPECT_EQ(allocations.Count(), 0);
}

} // namespace

} // namespace Tests
