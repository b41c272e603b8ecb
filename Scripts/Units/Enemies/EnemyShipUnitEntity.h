#pragma once

#include "Scripts/Units/Enemies/Loot.h"
#include "Scripts/Units/ShipUnitEntity.h"

namespace Corvane::Units::Enemies {

/// The unit of an enemy ship, whose health and bar follow from its kind.
class EnemyShipUnitEntity final : public ShipUnitEntity {
public:
    void InitEnemyShip(Engine::Ref<Ship::ShipController> shipInstance, const Data::AIUnitModel& model,
                       const Loot& dropMap, Factions::Faction faction, const Crew::Rules::IBoardingRules& boardingRules,
                       bool isBoardingEnabled, float crewPower);

    const Data::AIUnitModel* GetAIUnitModel() const override { return _aiUnitModel; }

private:
    const Data::AIUnitModel* _aiUnitModel = nullptr;
};

} // namespace Corvane::Units::Enemies
