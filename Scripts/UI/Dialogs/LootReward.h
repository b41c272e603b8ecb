#pragma once

#include "Engine/Core/Enum.h"
#include "Engine/Render/Sprite.h"

#include <memory>
#include <vector>

namespace Corvane::UI::Dialogs {

enum class LootType { Currency, Blueprint };

/// One line of what a boarding yields.
struct LootReward {
    LootType type = LootType::Currency;
    Engine::EnumKey subType; ///< A CurrencyType or a WeaponBlueprintType.
    Engine::Sprite icon;
    int amount = 0;
    bool isBoardingLoot = false; ///< As against what the ship would have dropped anyway. Only this can be doubled.
};

/// Shared, so that a doubling in the dialog changes what its opener goes on to grant.
using LootRewards = std::vector<std::shared_ptr<LootReward>>;

} // namespace Corvane::UI::Dialogs
