/*
 * Helpers for quests aimed at enemy units: they match a unit against a target and pick the icon
 * and level to show. Each of them accepts a null unit.
 */
#include "Scripts/Questlines/Corvane/Quests/UnitTargets.h"

#include "Scripts/Questlines/Core/QuestIconDefaults.h"
#include "Scripts/Ship/Data/ShipModel.h"
#include "Scripts/Units/Data/AIUnitModel.h"

namespace Questlines::Corvane::Quests {

using namespace Engine;

bool IsTargetUnit(const AIUnitModel* unit, const AIUnitModel* targetUnit, ShipType targetShipType) {
    if (targetUnit != nullptr) {
        // Compared by address, and the ship type plays no part once a target unit is set.
        return unit == targetUnit;
    }
    // Boat is tested first, so even a unit without a ship model matches it.
    return targetShipType == ShipType::Boat ||
           (unit != nullptr && unit->shipModel != nullptr && unit->shipModel->ShipClass() == targetShipType);
}

Sprite GetUnitIcon(const AIUnitModel* unit) {
    if (unit != nullptr && unit->shipModel != nullptr && unit->shipModel->icon) {
        return unit->shipModel->icon;
    }
    return unit != nullptr && unit->icon ? unit->icon : Core::QuestIconDefaults::Instance().anyEnemyIcon;
}

std::optional<int> GetUnitLevel(const AIUnitModel* unit) {
    return unit != nullptr ? std::optional(unit->level) : std::nullopt;
}

} // namespace Questlines::Corvane::Quests
