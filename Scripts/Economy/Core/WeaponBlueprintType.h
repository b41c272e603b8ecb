#pragma once

namespace Corvane::Economy {

/// One blueprint per weapon tier. Saves store these numbers.
enum class WeaponBlueprintType { WBP_0, WBP_1, WBP_2, WBP_3, WBP_4, WBP_5 };

} // namespace Corvane::Economy
