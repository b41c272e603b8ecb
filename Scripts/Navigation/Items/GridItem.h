#pragma once

#include "Engine/Core/Vector2.h"
#include "Engine/Scene/Component.h"
#include "Scripts/Navigation/Items/INavigationGridItem.h"

#include <span>
#include <vector>

namespace Corvane::Navigation::Grid {
class NavigationGrid;
}

namespace Corvane::Navigation::Items {

/// Something whose colliders take up room on the navigation grid.
class GridItem : public Engine::Component, public virtual INavigationGridItem {
public:
    std::vector<Engine::Ref<Engine::Collider>> colliders;

    void Construct(Grid::NavigationGrid& grid);

protected:
    /// Cells that something else holds are left to it.
    void OccupyCells(std::span<const Engine::Vector2Int> cells);
    void ClearCells(std::span<const Engine::Vector2Int> cells);

    Engine::Ref<Grid::NavigationGrid> _grid;
};

} // namespace Corvane::Navigation::Items
