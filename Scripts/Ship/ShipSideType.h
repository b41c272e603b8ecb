#pragma once

namespace Corvane::Ship {

/// The names begin every mount spot's id ("Left_spot_0"), and saves store those.
enum class ShipSideType { Left, Right, Front, Back };

} // namespace Corvane::Ship
