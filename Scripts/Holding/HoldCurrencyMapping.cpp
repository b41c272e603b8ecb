/*
 * Translates between cargo and currencies, with the switch in ToRawCurrency as the one table that
 * the other two functions build on.
 */
#include "Scripts/Holding/HoldCurrencyMapping.h"

#include "Engine/Core/Enum.h"

#include <stdexcept>

namespace Corvane::Holding::HoldCurrencyMapping {

using namespace Engine;
using Economy::CurrencyType;

CurrencyType ToRawCurrency(HoldResourceType type) {
    switch (type) {
    case HoldResourceType::Coins:
        return CurrencyType::Coins;
    case HoldResourceType::Ore:
        return CurrencyType::Ore;
    }
    throw std::out_of_range("type: " + ToString(type) + " is no kind of cargo");
}

CurrencyType ToConvertedCurrency(HoldResourceType type) {
    // Only ore changes on sale; coins stay coins.
    return type == HoldResourceType::Ore ? CurrencyType::Steel : ToRawCurrency(type);
}

// Inverts ToRawCurrency by trying each cargo type: Ore finds ore, Steel finds nothing. A new type
// needs its case in the switch, or the search can throw here.
std::optional<HoldResourceType> TryFromPickupCurrency(CurrencyType currency) {
    for (const HoldResourceType type : EnumValues<HoldResourceType>) {
        if (ToRawCurrency(type) == currency) {
            return type;
        }
    }
    return std::nullopt;
}

} // namespace Corvane::Holding::HoldCurrencyMapping
