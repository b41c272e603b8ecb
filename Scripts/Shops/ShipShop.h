#pragma once

#include "Scripts/Ship/Data/ShipModel.h"
#include "Scripts/Shops/ModelShop.h"

namespace Corvane::Shops {

/// Takes the price of the shipyard's ships.
using ShipShop = ModelShop<Ship::Data::ShipModel>;

} // namespace Corvane::Shops
