#pragma once

#include "Scripts/Ship/Data/ShipType.h"

namespace Corvane::Economy {

/// Each is a column of the exchange matrix.
enum class ExchangePack { Pack1, Pack2, Pack3, Pack4 };

/// A request for a pack of coins, whose size depends on the player's ship.
struct ExchangeData {
    Ship::Data::ShipType shipType{};
    ExchangePack packType{};
};

} // namespace Corvane::Economy
