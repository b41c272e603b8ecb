/*
 * Claims and releases cells in this item's name. The grid checks ownership cell by cell, so a list
 * may include cells that lie outside it or belong to others.
 */
#include "Scripts/Navigation/Items/GridItem.h"

#include "Scripts/Navigation/Grid/NavigationGrid.h"

namespace Corvane::Navigation::Items {

using namespace Engine;

void GridItem::Construct(Grid::NavigationGrid& grid) {
    _grid = grid;
}

void GridItem::OccupyCells(std::span<const Vector2Int> cells) {
    for (const Vector2Int cell : cells) {
        _grid->TrySetItem(cell, this);
    }
}

void GridItem::ClearCells(std::span<const Vector2Int> cells) {
    for (const Vector2Int cell : cells) {
        _grid->Clear(cell, this);
    }
}

} // namespace Corvane::Navigation::Items
