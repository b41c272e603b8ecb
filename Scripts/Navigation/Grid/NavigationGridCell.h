#pragma once

#include "Engine/Core/Ref.h"
#include "Scripts/Navigation/Items/INavigationGridItem.h"

namespace Corvane::Navigation::Grid {

/// One square of sea, with at most one occupant.
class NavigationGridCell {
public:
    Items::INavigationGridItem* Item() const { return _item.Get(); }
    bool IsOccupied() const { return static_cast<bool>(_item); }
    void SetItem(Engine::Ref<Items::INavigationGridItem> item) { _item = item; }
    void Clear() { _item = nullptr; }

private:
    Engine::Ref<Items::INavigationGridItem> _item;
};

} // namespace Corvane::Navigation::Grid
