#pragma once

#include "Scripts/Questlines/Corvane/Quests/CorvaneQuestData.h"
#include "Scripts/Ship/Data/ShipType.h"

namespace Questlines::Corvane::Quests {

using ::Corvane::Ship::Data::ShipType;

/// Whether an enemy is the target unit or, without one, of the hull class. Boat stands for every class.
bool IsTargetUnit(const AIUnitModel* unit, const AIUnitModel* targetUnit, ShipType targetShipType);

/// Its ship's picture, else its own, else the one for any enemy.
Engine::Sprite GetUnitIcon(const AIUnitModel* unit);
std::optional<int> GetUnitLevel(const AIUnitModel* unit);

} // namespace Questlines::Corvane::Quests
