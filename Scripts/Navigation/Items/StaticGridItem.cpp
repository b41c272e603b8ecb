/*
 * Finds the item's cells once, at start, and keeps the list so that the same cells can be released
 * on destruction.
 */
#include "Scripts/Navigation/Items/StaticGridItem.h"

#include "Scripts/Navigation/Grid/NavigationGrid.h"

namespace Corvane::Navigation::Items {

using namespace Engine;

void StaticGridItem::Start() {
    _cells = GetOccupiedCells();
    OccupyCells(_cells);
}

std::vector<Vector2Int> StaticGridItem::GetOccupiedCells() const {
    return _grid->GetOccupiedCellsByRaycast(colliders);
}

} // namespace Corvane::Navigation::Items
