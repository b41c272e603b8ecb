/*
 * Looks up the denominations of a currency and picks the one that best fits an amount, in a single
 * pass that tracks two candidates.
 */
#include "Scripts/PickupObjects/Data/PickupsMap.h"

#include "Engine/Core/Enum.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

namespace Corvane::Pickups::Data {

using namespace Engine;

const OrderedMap<PickupType, int>& PickupsMap::GetCurrencyMap(Economy::CurrencyType type) const {
    const auto found = std::ranges::find(maps, type, &CurrencyMap::type);
    return found != maps.end() ? found->map : throw std::out_of_range("No pickup carries " + ToString(type));
}

PickupsMap::Choice PickupsMap::GetBestPickupType(Economy::CurrencyType currency, int totalAmount) const {
    std::optional<Choice> best;
    std::optional<Choice> smallest;
    for (const auto& [type, value] : GetCurrencyMap(currency)) {
        if (value <= totalAmount && (!best || value > best->amount)) {
            best = Choice{type, value};
        }
        if (!smallest || value <= smallest->amount) {
            smallest = Choice{type, value};
        }
    }
    // With values 10 and 50, a total of 70 gives the 50 pickup, while a total of 7 gives the 10
    // pickup carrying 7. An empty map throws here, from value().
    return best ? *best : Choice{smallest.value().type, totalAmount};
}

} // namespace Corvane::Pickups::Data
