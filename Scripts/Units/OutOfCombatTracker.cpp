/*
 * Turns reported damage into a combat flag: the first hit raises it, further hits restart the
 * countdown, and Update has to be called for the countdown to run out.
 */
#include "Scripts/Units/OutOfCombatTracker.h"

namespace Corvane::Units {

using namespace Engine;

OutOfCombatTracker::OutOfCombatTracker(float combatTimeout) : _timer(combatTimeout) {
    _timer.OnElapsed.Add(this, &OutOfCombatTracker::LeaveCombat);
}

void OutOfCombatTracker::NotifyDamageReceived() {
    if (!_isInCombat) {
        _isInCombat = true;
        OnEnteredCombat.Raise();
    }
    _timer.Reset();
}

void OutOfCombatTracker::Update() {
    if (_isInCombat) {
        _timer.Update(false);
    }
}

void OutOfCombatTracker::Dispose() {
    _timer.OnElapsed.RemoveAll(this);
}

void OutOfCombatTracker::LeaveCombat() {
    // The flag falls before the event, so handlers already find the unit out of combat.
    _isInCombat = false;
    OnLeftCombat.Raise();
}

} // namespace Corvane::Units
