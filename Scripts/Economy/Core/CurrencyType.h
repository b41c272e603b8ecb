#pragma once

namespace Corvane::Economy {

/// Saves store these numbers.
enum class CurrencyType { Coins, Gems, Ore, Steel };

} // namespace Corvane::Economy
