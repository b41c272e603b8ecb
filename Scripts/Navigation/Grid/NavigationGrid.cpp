/*
 * Keeps a flat array of cells, each with one occupant or none, and answers queries about it in
 * cell coordinates. InitializeGrid sizes the array and must run before anything is placed; items
 * then find their cells from collider bounds, with or without raycasts, and claim or release them
 * through TrySetItem and Clear. The searches read the same cells but share one neighbour buffer,
 * one queue and one visited list, so they must not be nested or run in parallel.
 */
#include "Scripts/Navigation/Grid/NavigationGrid.h"

#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/Transform.h"
#include "Scripts/Extensions/LocationServiceExtensions.h"
#include "Scripts/Navigation/Data/NavigationConfig.h"

#include <algorithm>

namespace Corvane::Navigation::Grid {

using namespace Engine;

namespace {

/// Every search tries them in this order, which settles its ties.
constexpr std::array<Vector2Int, 8> Directions{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}}};

} // namespace

void NavigationGrid::Construct(Services::Location::ILocationService* locationService) {
    _locationService = locationService;
}

void NavigationGrid::Awake() {
    InitializeGrid();
    // Construct has to come before this, or the location event is never subscribed to.
    if (_locationService != nullptr) {
        _locationService->OnLocationChanged.Add(this, &NavigationGrid::InitializeGrid);
    }
    // Cloud data can change the sea without that event. At this point no obstacle of the new scene has started yet.
    SceneManager::OnSceneLoaded().Add(this, &NavigationGrid::InitializeGrid);
}

void NavigationGrid::InitializeGrid() {
    const float worldRadius = LocationServiceExtensions::GetMaxWorldRadius(_locationService);
    // Rounded up so that the whole diameter fits: a radius of 1000 with cells of 15 gives 133.3,
    // hence 134 cells.
    const int across = Math::CeilToInt(2.0f * worldRadius / config->cellSize);
    _gridWidth = std::max(config->size.x, across);
    _gridHeight = std::max(config->size.y, across);
    _halfWidth = static_cast<float>(_gridWidth) * 0.5f;
    _halfHeight = static_cast<float>(_gridHeight) * 0.5f;
    _cellSize = config->cellSize;
    // Taken once here, so moving this object later has no effect on the cells until the next call.
    _origin = GetTransform().Position();
    // This also drops every occupant. An item has to claim its cells again to be found here.
    _cells.assign(static_cast<size_t>(_gridWidth) * static_cast<size_t>(_gridHeight), {});
}

Vector2Int NavigationGrid::WorldToGrid(Vector3 point) const {
    // Floor, not truncation, or points just below the low edge would land in cell 0 instead of -1.
    // With 134 cells of 15, a point 20 to the right of the origin gives 1.33 + 67, so cell 68,
    // whose centre lies at 22.5.
    return {Math::FloorToInt((point.x - _origin.x) / _cellSize + _halfWidth),
            Math::FloorToInt((point.z - _origin.z) / _cellSize + _halfHeight)};
}

Vector3 NavigationGrid::GridToWorldCenter(Vector2Int cell) const {
    return _origin + Vector3{static_cast<float>(cell.x) - _halfWidth + 0.5f, 0.0f,
                             static_cast<float>(cell.y) - _halfHeight + 0.5f} *
                         _cellSize;
}

bool NavigationGrid::IsCellBlocked(Vector2Int cell, const Items::IDynamicNavigationGridItem* self) const {
    const Items::INavigationGridItem* const item = GetItem(cell);
    // With a null self, any occupant blocks.
    return item != nullptr && item != self;
}

bool NavigationGrid::TrySetItem(Vector2Int cell, Ref<Items::INavigationGridItem> item) {
    // A cell the item already holds is refused as well, so false does not mean that another item
    // has it.
    if (!IsWalkable(cell)) {
        return false;
    }
    _cells[IndexOf(cell)].SetItem(item);
    return true;
}

void NavigationGrid::Clear(Vector2Int cell, const Items::INavigationGridItem* requester) {
    // GetItem returns null outside the grid, which would match a null requester, so the bounds
    // check has to stay to keep the index in range.
    if (IsInsideGrid(cell) && GetItem(cell) == requester) {
        _cells[IndexOf(cell)].Clear();
    }
}

std::span<const Vector2Int> NavigationGrid::GetNeighbors(Vector2Int cell) {
    size_t count = 0;
    for (const Vector2Int step : Directions) {
        const Vector2Int neighbor = cell + step;
        const bool isDiagonal = step.x != 0 && step.y != 0;
        // A diagonal also needs both cells beside it: from (5, 5) to (6, 6), (6, 5) and (5, 6)
        // must be walkable too.
        if (IsWalkable(neighbor) &&
            (!isDiagonal || (IsWalkable({neighbor.x, cell.y}) && IsWalkable({cell.x, neighbor.y})))) {
            _neighborBuffer[count++] = neighbor;
        }
    }
    return {_neighborBuffer.data(), count};
}

std::span<const Vector2Int> NavigationGrid::GetNeighborsRaw(Vector2Int cell) {
    for (size_t index = 0; index < Directions.size(); ++index) {
        _neighborBuffer[index] = cell + Directions[index];
    }
    return _neighborBuffer;
}

// Searches outwards in rings, breadth first, so nearest is counted in steps, with a diagonal as
// one. Blocked cells are passed through, which lets a ship deep inside an island find its shore.
Vector2Int NavigationGrid::FindNearestFreeCell(Vector2Int start, const Items::IDynamicNavigationGridItem* self) {
    if (!IsCellBlocked(start, self)) {
        return start;
    }
    _visitedCells.assign(_cells.size(), false);
    // The index is valid because a blocked start is always inside the grid.
    _visitedCells[IndexOf(start)] = true;
    _bfsQueue.assign(1, start);
    // The queue is read by index and not popped, so it keeps its memory between searches.
    for (size_t oldest = 0; oldest < _bfsQueue.size(); ++oldest) {
        for (const Vector2Int neighbor : GetNeighborsRaw(_bfsQueue[oldest])) {
            if (!IsInsideGrid(neighbor) || _visitedCells[IndexOf(neighbor)]) {
                continue;
            }
            if (!IsCellBlocked(neighbor, self)) {
                return neighbor;
            }
            // Marked when queued, not when read, so that no cell enters the queue twice.
            _visitedCells[IndexOf(neighbor)] = true;
            _bfsQueue.push_back(neighbor);
        }
    }
    return start;
}

void NavigationGrid::GetCellsForBounds(const Bounds& bounds, Cells& cells) const {
    const Vector2Int min = WorldToGrid(bounds.min);
    const Vector2Int max = WorldToGrid(bounds.max);
    // At most one allocation, however large the box.
    const size_t needed = cells.size() + static_cast<size_t>(std::max(max.x - min.x + 1, 0)) *
                                             static_cast<size_t>(std::max(max.y - min.y + 1, 0));
    // At least doubling keeps a run of appended boxes from reallocating at each one.
    if (needed > cells.capacity()) {
        cells.reserve(std::max(needed, cells.capacity() * 2));
    }
    // Callers may rely on this order: the first cell added is the box's lowest corner and the last
    // its highest. From (2, 3) to (3, 4) it gives (2, 3), (2, 4), (3, 3), (3, 4).
    for (int x = min.x; x <= max.x; ++x) {
        for (int y = min.y; y <= max.y; ++y) {
            cells.push_back({x, y});
        }
    }
}

NavigationGrid::Cells NavigationGrid::GetCellsForBounds(Colliders colliders) const {
    Cells cells;
    for (const Ref<Collider>& collider : colliders) {
        GetCellsForBounds(collider->WorldBounds(), cells);
    }
    return cells;
}

NavigationGrid::Cells NavigationGrid::GetOccupiedCellsByRaycast(Colliders colliders) const {
    Cells cells;
    GetOccupiedCellsByRaycast(colliders, cells);
    return cells;
}

void NavigationGrid::GetOccupiedCellsByRaycast(Colliders colliders, Cells& cells) const {
    cells.clear();
    for (const Ref<Collider>& collider : colliders) {
        GetCellsForBounds(collider->WorldBounds(), cells);
    }
    const Physics::StillWorld still;
    // The boxes only propose cells; one ray through each centre decides. With the config's default
    // height and depth it runs from 50 above the grid's origin to 20 below. A cell goes if the ray
    // hits nothing, or something else first. Where boxes overlap, a cell can stay in the list
    // twice.
    std::erase_if(cells, [&](Vector2Int cell) {
        const Vector3 above = GridToWorldCenter(cell) + Vector3::Up * config->raycastHeight;
        const std::optional<RaycastHit> hit =
            Physics::Raycast(above, Vector3::Down, config->raycastDepth, config->targetMask);
        return !hit || std::ranges::find(colliders, hit->collider) == colliders.end();
    });
}

} // namespace Corvane::Navigation::Grid
