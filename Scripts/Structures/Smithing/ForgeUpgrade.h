#pragma once

namespace Corvane::Structures::Smithing {

/// What the forge can improve. Saves store these numbers.
enum class ForgeUpgrade { Armor, Sabres, Ram };

} // namespace Corvane::Structures::Smithing
