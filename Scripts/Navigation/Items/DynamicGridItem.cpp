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

    if (_current.capacity() == 0) {
        MakeRoom(bounds);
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

void DynamicGridItem::MakeRoom(const Bounds& bounds) {
    // However the hull turns or heels, each side of the box around it spans no more than the diagonal of this one.
    const Vector3 reach = Vector3::One * (bounds.Size().Magnitude() * 0.5f);
    const Vector2Int low = _grid->WorldToGrid(bounds.Center() - reach);
    const Vector2Int high = _grid->WorldToGrid(bounds.Center() + reach);
    // One cell more each way, for a box that lies across a cell's edge.
    const auto side = [](int from, int to) { return static_cast<size_t>(std::max(to - from + 2, 0)); };
    const size_t cells = side(low.x, high.x) * side(low.y, high.y);
    _current.reserve(cells);
    _previous.reserve(cells);
}

} // namespace Corvane::Navigation::Items
