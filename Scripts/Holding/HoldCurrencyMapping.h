#pragma once

#include "Scripts/Economy/Core/CurrencyType.h"
#include "Scripts/Holding/HoldResourceType.h"

#include <optional>

namespace Corvane::Holding::HoldCurrencyMapping {

/// The currency that the cargo is as long as it floats or lies in the hold.
Economy::CurrencyType ToRawCurrency(HoldResourceType type);
/// The currency that it is sold for.
Economy::CurrencyType ToConvertedCurrency(HoldResourceType type);
/// Nothing for a currency that takes no room in the hold.
std::optional<HoldResourceType> TryFromPickupCurrency(Economy::CurrencyType currency);

} // namespace Corvane::Holding::HoldCurrencyMapping
