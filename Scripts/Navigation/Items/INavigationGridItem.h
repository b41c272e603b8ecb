#pragma once

namespace Corvane::Navigation::Items {

/// Whatever can occupy a cell of the navigation grid. Occupants are compared by identity.
class INavigationGridItem {
public:
    virtual ~INavigationGridItem() = default;
};

class IStaticNavigationGridItem : public virtual INavigationGridItem {};

class IDynamicNavigationGridItem : public virtual INavigationGridItem {};

} // namespace Corvane::Navigation::Items
