#pragma once

#include "Scripts/Shops/ModelShop.h"
#include "Scripts/Weapon/Data/CannonModel.h"

namespace Corvane::Shops {

/// Takes the price of the armory's cannons.
using WeaponShop = ModelShop<Weapon::Data::CannonModel>;

} // namespace Corvane::Shops
