/*
 * Switches the crew's elite look on when applied and off again in Undo.
 */
#include "Scripts/StatusEffects/EliteCrewEffect.h"

#include "Scripts/Units/UnitEntity.h"

namespace Corvane::StatusEffects {

using namespace Engine;

bool EliteCrewEffect::TryToApply(Units::UnitEntity& unit) {
    _healthBar = unit.healthComponent;
    // A unit without this bar still accepts the effect.
    if (_healthBar) {
        _healthBar->SetCrewEliteVisual(true);
    }
    return true;
}

void EliteCrewEffect::Undo() {
    if (_healthBar) {
        _healthBar->SetCrewEliteVisual(false);
    }
}

} // namespace Corvane::StatusEffects
