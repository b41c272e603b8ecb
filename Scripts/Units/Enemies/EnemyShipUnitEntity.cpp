/*
 * Sets up a pooled unit for its next life as an enemy. What depends on the kind is written anew on
 * each call, so that nothing of the ship it was before shows through: the model, the boarding
 * rules, the combat tracker, health, repair and the loot shown with it.
 */
#include "Scripts/Units/Enemies/EnemyShipUnitEntity.h"

#include "Scripts/Ship/Data/ShipModel.h"
#include "Scripts/UI/Buttons/BoardingButtonController.h"
#include "Scripts/Units/Data/AIUnitModel.h"
#include "Scripts/Units/Data/BehaviorModel.h"
#include "Scripts/Units/OutOfCombatTracker.h"

namespace Corvane::Units::Enemies {

using namespace Engine;
using StatsSystem::Data::StatType;

void EnemyShipUnitEntity::InitEnemyShip(Ref<Ship::ShipController> shipInstance, const Data::AIUnitModel& model,
                                        const Loot& dropMap, Factions::Faction faction,
                                        const Crew::Rules::IBoardingRules& boardingRules, bool isBoardingEnabled,
                                        float crewPower) {
    // Only the address is kept, in the base class and here with its full type for GetAIUnitModel,
    // so the model must outlive the unit's use of it.
    _model = _aiUnitModel = &model;
    SetBoardingRules(&boardingRules);
    const auto* const boss = dynamic_cast<const Data::BossUnitModel*>(&model);
    // Bosses bring their own cooldown; other kinds take the default.
    SetOutOfCombatTracker(std::make_shared<OutOfCombatTracker>(boss != nullptr ? boss->outOfCombatCooldown
                                                                               : OutOfCombatTracker::DefaultTimeout));

    const Ship::Data::ShipModel& ship = *model.shipModel;
    InitShip(shipInstance, ship.baseStats.At(StatType::Health) * model.healthMultiplier, ship.hpBarOffset, faction,
             isBoardingEnabled, crewPower);
    // Also without the stat: the last ship that this unit was may have had one.
    healthComponent->SetRegenValue(ship.baseStats.GetOr(StatType::Repair));
    healthComponent->SetEnemy(model.level, dropMap, model.behaviorModel->behavior);
    // The button is optional; a unit without one skips this.
    if (const Ref<UI::Buttons::BoardingButtonController> button =
            GetComponent<UI::Buttons::BoardingButtonController>()) {
        button->SetOffset(Vector3::FromXY(ship.boardingButtonOffset));
    }
}

} // namespace Corvane::Units::Enemies
