#pragma once

#include "Engine/Core/DataAsset.h"
#include "Engine/Core/OrderedMap.h"
#include "Scripts/Economy/Core/CurrencyType.h"
#include "Scripts/PickupObjects/PickupType.h"

#include <vector>

namespace Corvane::Pickups::Data {

/// How much of one currency each kind of pickup carries: at least 1.
struct CurrencyMap {
    Economy::CurrencyType type = Economy::CurrencyType::Coins;
    Engine::OrderedMap<PickupType, int> map;
};

/// The denominations in which loot floats.
class PickupsMap final : public Engine::DataAsset {
public:
    struct Choice {
        PickupType type;
        int amount;
    };

    std::vector<CurrencyMap> maps;

    /// Throws for a currency that is not listed.
    const Engine::OrderedMap<PickupType, int>& GetCurrencyMap(Economy::CurrencyType type) const;
    /// The most valuable pickup that the total can fill; failing that the least valuable one, with the whole total.
    Choice GetBestPickupType(Economy::CurrencyType currency, int totalAmount) const;
};

} // namespace Corvane::Pickups::Data
