#pragma once

#include "Engine/Core/Ref.h"
#include "Scripts/Units/Enemies/Loot.h"

namespace Corvane::Pickups {
class PickupSpawner;
}

namespace Corvane::Saves {
class BossesSave;
}

namespace Corvane::Units {
class ShipUnitEntity;
}

namespace Corvane::Units::Data {
class AIUnitModel;
}

namespace Questlines::Corvane {
class GameEventsService;
}

namespace Corvane::Units::Enemies {

/// What a sunk enemy leaves behind: loot on the water, and a mark in the quests and the saves.
class EnemyDeathEffects {
public:
    EnemyDeathEffects(Pickups::PickupSpawner& pickupSpawner, Questlines::Corvane::GameEventsService& gameEvents,
                      Saves::BossesSave& bossesSave);

    /// A boarded ship has been emptied already.
    void SpawnLoot(const ShipUnitEntity& unit, const Loot& dropMap, bool isDestructible) const;
    void RegisterKillStats(const ShipUnitEntity& unit, const Data::AIUnitModel& model) const;

private:
    Pickups::PickupSpawner* _pickupSpawner;
    Questlines::Corvane::GameEventsService* _gameEvents;
    Saves::BossesSave* _bossesSave;
};

} // namespace Corvane::Units::Enemies
