/*
 * Sets a unit up as a building: it stores the model, runs the shared unit setup, and then hands
 * the power level to the health component.
 */
#include "Scripts/Units/Buildings/BuildingUnitEntity.h"

#include "Scripts/Units/Data/BuildingModel.h"

namespace Corvane::Units::Buildings {

using namespace Engine;

void BuildingUnitEntity::InitBuilding(const Data::BuildingModel* model, float health, Vector2 barOffset,
                                      Factions::Faction faction, int powerLevel) {
    _model = model;
    InitCore(UnitSpecializations::Building, health, barOffset, faction);
    healthComponent->SetBuilding(powerLevel);
}

} // namespace Corvane::Units::Buildings
