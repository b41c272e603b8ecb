#pragma once

#include "Engine/Core/DataAsset.h"
#include "Scripts/Economy/Core/WeaponBlueprintType.h"
#include "Scripts/Ship/Data/ShipType.h"

namespace Corvane::Economy {

struct FreeBlueprintReward {
    Ship::Data::ShipType ship{};
    WeaponBlueprintType blueprint{};
    int amount = 1;
};

/// The blueprints that the exchange camp gives away, which grow with the player's ship.
class FreeTierConfig final : public Engine::DataAsset {
public:
    std::vector<FreeBlueprintReward> freeRewards;

    /// That of this class, or of the nearest below it that has one.
    std::optional<FreeBlueprintReward> TryGetFreeReward(Ship::Data::ShipType ship) const;
};

} // namespace Corvane::Economy
