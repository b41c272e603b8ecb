#pragma once

#include "Tools/Art/Sound/Generators.h"

/// The sounds that play once. Each call gives another take of the same event.
namespace Corvane::Art::Effects {

Signal CannonShot(RandomStream& random);
Signal LongShot(RandomStream& random);
Signal FireShot(RandomStream& random);
Signal MortarShot(RandomStream& random);
Signal GrapeshotShot(RandomStream& random);

/// One barrel of a volley gun: short, because several follow each other.
Signal MultiShot(RandomStream& random);

/// A ball through planking.
Signal Hit(RandomStream& random);

/// A shell bursting, or a ball on stone.
Signal Impact(RandomStream& random);
Signal Ram(RandomStream& random);
Signal Destroy(RandomStream& random);
Signal WaterSplash(RandomStream& random);
Signal BigWaterSplash(RandomStream& random);

Signal Pickup(RandomStream& random);
Signal Coin(RandomStream& random);
Signal Gem(RandomStream& random);
Signal CashRegister(RandomStream& random);
Signal ButtonDefault(RandomStream& random);

} // namespace Corvane::Art::Effects
