#include "Scripts/Navigation/Items/DynamicGridItem.h"

#include "Engine/Physics/Collider.h"
#include "Scripts/Navigation/Grid/NavigationGrid.h"

#include <algorithm>

namespace Corvane::Navigation::Items {

using namespace Engine;

void DynamicGridItem::OnDisable() {
    ClearCells(_current);
    _current.clear();
}

void DynamicGridItem::UpdateCells() {
    if (colliders.empty() || !colliders.front()) {
        return;
    }
    const Bounds bounds = colliders.front()->WorldBounds();
    if (!_current.empty() && _current.front() == _grid->WorldToGrid(bounds.min) &&
        _current.back() == _grid->WorldToGrid(bounds.max)) {
        return;
    }

    std::swap(_current, _previous);
    _current.clear();
    _grid->GetCellsForBounds(bounds, _current);
    for (const Vector2Int cell : _previous) {
        if (std::ranges::find(_current, cell) == _current.end()) {
            _grid->Clear(cell, this);
        }
    }
    for (const Vector2Int cell : _current) {
        if (std::ranges::find(_previous, cell) == _previous.end()) {
            _grid->TrySetItem(cell, this);
        }
    }
}

} // namespace Corvane::Navigation::Items
