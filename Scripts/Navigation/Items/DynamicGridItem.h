#pragma once

#include "Scripts/Navigation/Items/GridItem.h"

namespace Engine {
struct Bounds;
}

namespace Corvane::Navigation::Items {

/// A ship on the navigation grid. While enabled it holds the free cells under the box around its hull.
class DynamicGridItem final : public GridItem, public IDynamicNavigationGridItem {
public:
    void Init(Engine::Ref<Engine::Collider> hull) { colliders.assign(1, hull); }

private:
    void Start() override { UpdateCells(); }
    void FixedUpdate() override { UpdateCells(); }
    void OnDisable() override;

    void UpdateCells();
    /// Room in both lists for the cells under the hull in any pose, so that her turns in play take no memory.
    void MakeRoom(const Engine::Bounds& bounds);

    /// Each runs from the lowest cell of its range to the highest.
    std::vector<Engine::Vector2Int> _current;
    std::vector<Engine::Vector2Int> _previous;
};

} // namespace Corvane::Navigation::Items
