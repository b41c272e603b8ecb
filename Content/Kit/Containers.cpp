/*
 * Makes the rectangles that the rest of the kit is built from: canvases, panels, rows, columns,
 * grids and scrolling lists. Functions that take a name create a child box with a starting size
 * and then pass it to an Add function, which can equally decorate a box that already exists.
 * Skins, rows and columns each have one such shared path, so a change there reaches every caller.
 */
#include "Content/Kit/Containers.h"

#include "Content/Kit/Pictures.h"
#include "Engine/UI/CanvasScaler.h"
#include "Engine/UI/RectClip.h"

namespace Content::Kit {

using namespace Engine;

namespace {

// Only a starting width. Callers replace it by chaining Width, Size, Fill or Across.
constexpr float DefaultWidth = 1200.0f;
constexpr float ThumbWidth = 10.0f;

// Looked up by the numeric value of Skin. A skin added to the enum without an entry in the table
// would get a border of 0 and let touches through.
struct SkinArt {
    float border;
    bool stopsTouches;
};

/// In the order of Skin. Each picture has its skin's name.
constexpr std::array<SkinArt, EnumCount<Skin>> SkinArts{
    {{52, true}, {52, true}, {60, true}, {44, true}, {44, true}, {47, false}, {34, false}, {56, false}, {112, true}}};

Piece<LinearLayout> AddLine(Parent target, LayoutAxis axis, float spacing) {
    auto& layout = target->Add<LinearLayout>();
    layout.axis = axis;
    layout.spacing = spacing;
    return layout;
}

// The rail runs from 18 to 8 units inside the list's right edge, which makes it 10 wide, and stops
// a Margin short at top and bottom. The thumb starts out filling it.
Piece<Image> ScrollThumb(Parent list) {
    const auto rail = Box(list, "Rail");
    rail->SetAnchors(Anchor::BottomRight, Anchor::TopRight);
    rail->SetOffsets({-ThumbWidth - 8.0f, Margin}, {-8.0f, -Margin});
    const auto thumb = Panel(rail, "Thumb", Skin::Plain).Fill().Tint(Palette::Gold.WithAlpha(0.75f));
    // Shrinks the skin's border to suit a thumb only 10 wide.
    thumb->borderScale = 0.15f;
    return thumb;
}

} // namespace

// Root comes first because the scaler and the canvas work on a RectTransform.
Piece<Engine::Canvas> Canvas(GameObject& object, int sortingOrder) {
    Root(object).Add<CanvasScaler>().FitScreen();
    auto& canvas = object.AddComponent<Engine::Canvas>();
    canvas.sortingOrder = sortingOrder;
    return canvas;
}

Piece<RectTransform> Root(GameObject& object) {
    return object.UseTransform<RectTransform>();
}

Piece<RectTransform> Box(Parent parent, std::string name) {
    return parent->CreateChild(std::move(name));
}

Piece<Image> Panel(Parent parent, std::string name, Skin skin) {
    return AddSkin(Box(parent, std::move(name)).Size(DefaultWidth, 400.0f), skin);
}

Piece<Image> Card(Parent parent, std::string name) {
    return Panel(parent, std::move(name), Skin::Parchment);
}

// The sprite's name is built from the skin's, so Skin::Parchment loads Kit/Parchment. Renaming a
// skin means renaming its picture.
Piece<Image> AddSkin(Parent target, Skin skin) {
    const SkinArt art = SkinArts.at(static_cast<size_t>(skin));
    const auto image = AddSliced(target, fmt::format("Kit/{}", skin), art.border);
    image->raycastTarget = art.stopsTouches;
    return image;
}

Piece<LinearLayout> Row(Parent parent, std::string name, float spacing) {
    return AddRow(Box(parent, std::move(name)).Size(DefaultWidth, TouchSize), spacing);
}

Piece<LinearLayout> Column(Parent parent, std::string name, float spacing) {
    return AddColumn(Box(parent, std::move(name)).Size(DefaultWidth, 400.0f), spacing);
}

// The height starts at a single row of cells, whatever the number of children.
Piece<GridLayout> Grid(Parent parent, std::string name, int columns, Vector2 cellSize, float spacing) {
    auto& grid = Box(parent, std::move(name)).Size(DefaultWidth, cellSize.y).Add<GridLayout>();
    grid.columns = columns;
    grid.cellSize = cellSize;
    grid.spacing = {spacing, spacing};
    return grid;
}

Piece<LinearLayout> AddRow(Parent target, float spacing) {
    return AddLine(target, LayoutAxis::Row, spacing);
}

Piece<LinearLayout> AddColumn(Parent target, float spacing) {
    return AddLine(target, LayoutAxis::Column, spacing);
}

Piece<RectTransform> Spacer(Parent parent) {
    return Box(parent, "Spacer").Size(0.0f).Grow();
}

Piece<ScrollView, ScrollListParts> ScrollList(Parent parent, std::string name, std::optional<Skin> skin) {
    const auto list = Box(parent, std::move(name)).Size(DefaultWidth, 800.0f);
    if (skin) {
        AddSkin(list, *skin);
    } else {
        // Without a skin there is no picture to catch a finger, so a touch area does it.
        list.Add<TouchArea>();
    }
    const auto viewport = Box(list, "Viewport").Fill({0.0f, 8.0f});
    viewport.Add<RectClip>();
    // Pinned to the top and as high as its rows, the content can outgrow the viewport, and the
    // excess is what scrolls.
    const auto content = Column(viewport, "Content", 16.0f).Across(Anchor::Top).Pad({Gap, 16.0f}).Stretch().FitHeight();

    auto& view = list.Add<ScrollView>();
    view.viewport = viewport;
    view.content = content;
    // A child of the list rather than of the viewport, so it is not clipped and does not move with
    // the rows.
    view.thumb = ScrollThumb(list);
    return {view, {content}};
}

} // namespace Content::Kit
