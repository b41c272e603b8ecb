#pragma once

namespace Corvane::Holding {

/// What a ship can carry. The preference store knows these by name.
enum class HoldResourceType { Coins, Ore };

} // namespace Corvane::Holding
