#pragma once

#include "Scripts/Navigation/Items/GridItem.h"

namespace Corvane::Navigation::Items {

/// An island, rock or fort. When it starts it takes every cell whose centre one of its colliders covers, so those must
/// be on a layer of the grid's target mask.
class StaticGridItem final : public GridItem, public IStaticNavigationGridItem {
private:
    void Start() override;
    void OnDestroy() override { ClearCells(_cells); }

    std::vector<Engine::Vector2Int> GetOccupiedCells() const;

    std::vector<Engine::Vector2Int> _cells;
};

} // namespace Corvane::Navigation::Items
