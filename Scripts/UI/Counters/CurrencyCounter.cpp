/*
 * Turns an amount into the text of a currency counter.
 */
#include "Scripts/UI/Counters/CurrencyCounter.h"

#include "Scripts/Utils/ConvertUtil.h"

namespace Corvane::UI::Counters {

using namespace Engine;

std::string CurrencyCounter::FormatValue(int value) const {
    // Gems show every digit; the others pass through float, which is exact for whole numbers up to
    // 16,777,216.
    return currencyType == Economy::CurrencyType::Gems ? std::to_string(value)
                                                       : Utils::ConvertUtil::ConvertFloat(static_cast<float>(value));
}

} // namespace Corvane::UI::Counters
