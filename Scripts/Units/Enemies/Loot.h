#pragma once

#include "Engine/Core/OrderedMap.h"
#include "Scripts/Economy/Core/CurrencyType.h"

namespace Corvane::Units::Enemies {

/// What an enemy ship drops.
using Loot = Engine::OrderedMap<Economy::CurrencyType, int>;

} // namespace Corvane::Units::Enemies
