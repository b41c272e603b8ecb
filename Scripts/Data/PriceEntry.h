#pragma once

#include "Engine/Core/OrderedMap.h"
#include "Scripts/Economy/Core/CurrencyType.h"

#include <vector>

namespace Corvane::Data {

/// One currency of a price that rises by the same step with every level.
struct PriceEntry {
    Economy::CurrencyType type = Economy::CurrencyType::Coins;
    int basePrice = 0; ///< That of level 0.
    int increasePerLevel = 0;
};

using Price = Engine::OrderedMap<Economy::CurrencyType, int>;

/// Of two entries for one currency, the later counts.
inline Price PriceOfLevel(const std::vector<PriceEntry>& entries, int level) {
    Price price;
    for (const PriceEntry& entry : entries) {
        price[entry.type] = entry.basePrice + level * entry.increasePerLevel;
    }
    return price;
}

} // namespace Corvane::Data
