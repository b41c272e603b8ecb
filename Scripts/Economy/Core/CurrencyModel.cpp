/*
 * Ties the generic wallet to the currency record and turns its amounts into named statistics.
 */
#include "Scripts/Economy/Core/CurrencyModel.h"

#include "Engine/Core/Enum.h"
#include "Scripts/Saves/Core/SavesKeys.h"

namespace Corvane::Economy {

using namespace Engine;

CurrencyModel::CurrencyModel() : ResourceModel(Saves::SavesKeys::CurrencyWallet) {}

OrderedMap<std::string, std::variant<int, float>> CurrencyModel::GetCurrencyStats() const {
    OrderedMap<std::string, std::variant<int, float>> stats;
    for (const CurrencyType type : EnumValues<CurrencyType>) {
        const int total = TryGetTotalValue(type).value_or(0);
        stats[fmt::format("{}_total", type)] = total;
        // Spent is what was earned less what is left: a total of 500 with 120 in the wallet gives
        // 380. The subtraction is done in 64 bits so that it cannot overflow.
        stats[fmt::format("{}_spent", type)] = static_cast<float>(int64_t{total} - GetValue(type));
    }
    return stats;
}

} // namespace Corvane::Economy
