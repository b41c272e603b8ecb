#pragma once

#include "Scripts/StatsSystem/Data/StatType.h"

namespace Corvane::Saves {
class ShipsSave;
}

namespace Corvane::Ship::Data {
class ShipModel;
}

namespace StatsSystem::Data {
class StatUpgradeConfig;
}

namespace Corvane::Port {

class PortShipSpawner;

/// Keeps the stat levels of the player's ships, and tells the ship on show of its own.
class ShipStatsController {
public:
    using ShipModel = Ship::Data::ShipModel;

    ShipStatsController(Saves::ShipsSave& shipsSave, const PortShipSpawner& spawner)
        : _shipsSave(&shipsSave), _spawner(&spawner) {}

    /// False for a ship that is not owned.
    bool TryIncrementStatLevel(const ShipModel& model, const StatsSystem::Data::StatUpgradeConfig& config);
    void UpdateView(const ShipModel& model) const;

private:
    Saves::ShipsSave* _shipsSave;
    const PortShipSpawner* _spawner;
};

} // namespace Corvane::Port
