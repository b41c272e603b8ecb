#pragma once

#include "Engine/Core/Bounds.h"
#include "Engine/Scene/Component.h"
#include "Scripts/Navigation/Grid/NavigationGridCell.h"

#include <array>
#include <span>
#include <vector>

namespace Corvane::Navigation::Data {
class NavigationConfig;
}

namespace Corvane::Services::Location {
class ILocationService;
}

namespace Corvane::Navigation::Grid {

/// The sea as square cells, centred on this object, that tell where islands and ships are. A cell's x runs along the
/// world's x, and its y along the world's z. There is one for the whole run; it starts empty in every scene.
class NavigationGrid final : public Engine::Component {
public:
    using Cells = std::vector<Engine::Vector2Int>;
    using Colliders = std::span<const Engine::Ref<Engine::Collider>>;

    const Data::NavigationConfig* config = nullptr;

    void Construct(Services::Location::ILocationService* locationService);

    /// Makes it large enough for the current sea, with every cell free.
    void InitializeGrid();

    int GridWidth() const { return _gridWidth; }
    int GridHeight() const { return _gridHeight; }

    /// The answer may lie outside the grid.
    Engine::Vector2Int WorldToGrid(Engine::Vector3 point) const;
    Engine::Vector3 GridToWorldCenter(Engine::Vector2Int cell) const;

    bool IsInsideGrid(Engine::Vector2Int cell) const {
        return cell.x >= 0 && cell.x < _gridWidth && cell.y >= 0 && cell.y < _gridHeight;
    }
    bool IsWalkable(Engine::Vector2Int cell) const { return IsInsideGrid(cell) && !_cells[IndexOf(cell)].IsOccupied(); }
    /// Held by something other than the asking ship. What lies outside the grid is not blocked.
    bool IsCellBlocked(Engine::Vector2Int cell, const Items::IDynamicNavigationGridItem* self) const;
    Items::INavigationGridItem* GetItem(Engine::Vector2Int cell) const {
        return IsInsideGrid(cell) ? _cells[IndexOf(cell)].Item() : nullptr;
    }

    /// Only a walkable cell is given away.
    bool TrySetItem(Engine::Vector2Int cell, Engine::Ref<Items::INavigationGridItem> item);
    /// Only its occupant can free a cell.
    void Clear(Engine::Vector2Int cell, const Items::INavigationGridItem* requester);

    /// The free cells that one step reaches without cutting a corner. Good until the next call.
    std::span<const Engine::Vector2Int> GetNeighbors(Engine::Vector2Int cell);
    /// All eight cells around, in the order that settles ties, unchecked. Good until the next call.
    std::span<const Engine::Vector2Int> GetNeighborsRaw(Engine::Vector2Int cell);
    /// The start itself when it is not blocked, or when there is no way out.
    Engine::Vector2Int FindNearestFreeCell(Engine::Vector2Int start, const Items::IDynamicNavigationGridItem* self);

    /// Appends the cells under a box, lowest first, also those outside the grid.
    void GetCellsForBounds(const Engine::Bounds& bounds, Cells& cells) const;
    Cells GetCellsForBounds(Colliders colliders) const;
    /// The cells in which a ray from above meets one of these colliders first.
    Cells GetOccupiedCellsByRaycast(Colliders colliders) const;
    /// The same in place of what the list held, in its memory.
    void GetOccupiedCellsByRaycast(Colliders colliders, Cells& cells) const;

    /// A cell's place among all of them, row by row.
    size_t IndexOf(Engine::Vector2Int cell) const {
        return static_cast<size_t>(cell.y) * static_cast<size_t>(_gridWidth) + static_cast<size_t>(cell.x);
    }

private:
    void Awake() override;

    Services::Location::ILocationService* _locationService = nullptr;
    int _gridWidth = 0;
    int _gridHeight = 0;
    float _halfWidth = 0.0f;
    float _halfHeight = 0.0f;
    float _cellSize = 1.0f;
    Engine::Vector3 _origin;
    std::vector<NavigationGridCell> _cells;

    Cells _bfsQueue;
    std::vector<bool> _visitedCells;
    std::array<Engine::Vector2Int, 8> _neighborBuffer;
};

} // namespace Corvane::Navigation::Grid
