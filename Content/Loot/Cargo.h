#pragma once

#include "Engine/Scene/Template.h"
#include "Scripts/PickupObjects/PickupType.h"

namespace Corvane::Holding {
class Hold;
}

namespace Corvane::Pickups {
class PickupObject;
}

namespace PoolingSystem {
class PickupsPool;
}

namespace Content {

/// Gives the root of the player's ship its hold, and the trigger that gathers loot for it.
Corvane::Holding::Hold& AddHold(Engine::GameObject& ship);

Engine::Template<Corvane::Pickups::PickupObject> PickupTemplate(Corvane::Pickups::PickupType type,
                                                                PoolingSystem::PickupsPool& pool);

} // namespace Content
