#pragma once

#include "Engine/Core/Object.h"
#include "Scripts/Utils/Timer.h"

namespace Corvane::Units::Player::Components {

/// Whether the player has dealt or taken a hit in the last few seconds.
class PlayerCombatState final : public Engine::Object {
public:
    explicit PlayerCombatState(float resetDelaySeconds);

    bool IsInCombat() const { return _isInCombat; }
    void SetCombat();
    void ResetCombat() { _isInCombat = false; }
    void Tick();
    void Dispose() { _combatTimer.OnElapsed.RemoveAll(this); }

private:
    Utils::Timer _combatTimer;
    bool _isInCombat = false;
};

} // namespace Corvane::Units::Player::Components
