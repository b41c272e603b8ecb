#pragma once

#include "Engine/Core/OrderedMap.h"
#include "Scripts/Economy/Core/CurrencyType.h"
#include "Scripts/Economy/Core/WeaponBlueprintType.h"

#include <memory>

namespace Corvane::Data {
struct ItemData;
}

namespace Corvane::Weapon::Data {

class CannonModel;

/// One weapon that another can become, and the price of that.
struct WeaponEvolutionBranch {
    const CannonModel* evolvedWeapon = nullptr;
    Engine::OrderedMap<Economy::CurrencyType, int> currencyPrices;
    Engine::OrderedMap<Economy::WeaponBlueprintType, int> blueprintPrices;
};

/// An owned weapon, and the branch that the player has chosen for it.
struct WeaponEvolutionContext {
    std::shared_ptr<Corvane::Data::ItemData> originItem;
    const WeaponEvolutionBranch* targetBranch = nullptr;
};

} // namespace Corvane::Weapon::Data
