#pragma once

#include <string>

namespace StatsSystem::Data {
class IUpgradeEffect;
}

namespace Corvane::UI::Shop::Items {

/// What a shop shows of something on offer. The texts are keys.
class IShopItemData {
public:
    virtual ~IShopItemData() = default;

    virtual const std::string& Title() const = 0;
    virtual const std::string& Description() const = 0;

    /// The step of one level; null when there is none to show.
    virtual const StatsSystem::Data::IUpgradeEffect* PrimaryEffect() const = 0;
};

} // namespace Corvane::UI::Shop::Items
