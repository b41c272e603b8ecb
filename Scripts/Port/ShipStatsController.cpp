/*
 * Raises stat levels in a ship's save record and passes the levels on to the ship in the berth. An
 * increment writes the record, stores it and then updates the view from it.
 */
#include "Scripts/Port/ShipStatsController.h"

#include "Scripts/Port/PortShipSpawner.h"
#include "Scripts/Saves/ShipsSave.h"
#include "Scripts/Ship/Components/ShipSelector.h"
#include "Scripts/Ship/Data/ShipModel.h"
#include "Scripts/Ship/Upgrades/UpgradesController.h"
#include "Scripts/StatsSystem/Data/StatUpgradeConfig.h"

namespace Corvane::Port {

using namespace Engine;
using namespace StatsSystem::Data;

bool ShipStatsController::TryIncrementStatLevel(const ShipModel& model, const StatUpgradeConfig& config) {
    const auto ship = _shipsSave->TryGetShipByID(model.id);
    if (!ship) {
        return false;
    }
    // Effects apply one by one, so two that name the same stat raise it twice.
    for (const StatUpgradeEffect& effect : config.effects) {
        ship->IncrementStatLevel(effect.statType);
    }
    _shipsSave->Add(ship);
    UpdateView(model);
    return true;
}

void ShipStatsController::UpdateView(const ShipModel& model) const {
    if (const auto ship = _shipsSave->TryGetShipByID(model.id)) {
        OrderedMap<StatType, int> levels;
        // Hands over a level for each stat, not just the changed ones.
        for (const StatType stat : EnumValues<StatType>) {
            levels[stat] = ship->GetStatLevel(stat);
        }
        // This goes to whichever ship is on show, so the model passed in must be that one.
        _spawner->CurrentSelector()->upgradesController->Init(levels);
    }
}

} // namespace Corvane::Port
