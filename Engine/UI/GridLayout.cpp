/*
 * Places the items row by row in cells of one size. ItemCount and Apply use the same AsItem test,
 * so the row arithmetic agrees with the children that are placed.
 */
#include "Engine/UI/GridLayout.h"

namespace Engine {

Vector2 GridLayout::ContentSize() const {
    const int count = ItemCount();
    const int columnCount = ColumnCount();
    // The division rounds up: 7 items in 3 columns take (7 + 2) / 3 = 3 rows.
    return BlockSize(std::min(count, columnCount), (count + columnCount - 1) / columnCount) + padding.Total();
}

void GridLayout::Apply() {
    const Rect inner = padding.Shrink(GetRectTransform().LocalRect());
    const int count = ItemCount();
    const int columnCount = ColumnCount();
    const float spareHeight = GetRectTransform().Size().y - ContentSize().y;
    // An alignment.y of 1 keeps the block at the top, and 0 lowers it by all the spare height.
    const float top = inner.Max().y - spareHeight * (1.0f - alignment.y);
    const Vector2 pitch = cellSize + spacing;

    int index = 0;
    for (Transform* child : GetTransform().Children()) {
        if (RectTransform* const item = AsItem(*child)) {
            const int row = index / columnCount;
            const int column = index++ % columnCount;
            // Each row is aligned by its own width: with 7 items in 3 columns, row 2 holds min(3,
            // 7 - 6) = 1.
            const float rowWidth = BlockSize(std::min(columnCount, count - row * columnCount), 1).x;
            const float left = inner.x + (inner.width - rowWidth) * alignment.x;
            PlaceItem(*item, {left + pitch.x * static_cast<float>(column),
                              top - pitch.y * static_cast<float>(row) - cellSize.y, cellSize.x, cellSize.y});
        }
    }
}

int GridLayout::ItemCount() const {
    return static_cast<int>(
        std::ranges::count_if(GetTransform().Children(), [](Transform* child) { return AsItem(*child) != nullptr; }));
}

int GridLayout::ColumnCount() const {
    constexpr float Slack = 0.01f; // An exact fit must not lose a column to rounding.
    const float width = GetRectTransform().Size().x - padding.Total().x;
    // A row has one gap fewer than cells, so a spacing is added first: 320 wide, with cells of 100
    // and gaps of 10, gives 330.01 / 110, or 3 columns.
    return columns > 0 ? columns
                       : std::max(1, Math::FloorToInt((width + spacing.x + Slack) / (cellSize.x + spacing.x)));
}

Vector2 GridLayout::BlockSize(int columnCount, int rowCount) const {
    const Vector2 counts{static_cast<float>(columnCount), static_cast<float>(rowCount)};
    return columnCount > 0 ? (cellSize + spacing) * counts - spacing : Vector2::Zero;
}

} // namespace Engine
