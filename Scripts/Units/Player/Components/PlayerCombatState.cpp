/*
 * Keeps a flag that SetCombat raises and a timer lowers, once Tick has run it for the whole delay
 * without another SetCombat to restart it.
 */
#include "Scripts/Units/Player/Components/PlayerCombatState.h"

namespace Corvane::Units::Player::Components {

using namespace Engine;

PlayerCombatState::PlayerCombatState(float resetDelaySeconds) : _combatTimer(resetDelaySeconds) {
    _combatTimer.Stop();
    _combatTimer.OnElapsed.Add(this, &PlayerCombatState::ResetCombat);
}

void PlayerCombatState::SetCombat() {
    _isInCombat = true;
    _combatTimer.Reset();
}

void PlayerCombatState::Tick() {
    if (_isInCombat) {
        _combatTimer.Update(false);
    }
}

} // namespace Corvane::Units::Player::Components
