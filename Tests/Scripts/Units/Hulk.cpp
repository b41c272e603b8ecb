/*
 * Adds the ship's root first and equips the unit last, because that step takes the finished unit,
 * its new status effects controller and the catalogue's enemy bar.
 */
#include "Tests/Scripts/Units/Hulk.h"

#include "Content/Hud/HudCatalogue.h"
#include "Content/Units/ShipUnit.h"
#include "Engine/Scene/PerRun.h"

namespace Tests {

using namespace Engine;
using namespace Corvane;

Units::ShipUnitEntity& BuildHulk(GameObject& object) {
    Content::AddShipRoot(object);
    auto& unit = object.AddComponent<Units::ShipUnitEntity>();
    Content::EquipShipUnit(unit, object.AddComponent<StatusEffects::StatusEffectsController>(),
                           PerRun<Content::HudCatalogue>().enemyHealthBar);
    return unit;
}

} // namespace Tests
