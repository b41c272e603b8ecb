#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Core/Object.h"
#include "Scripts/Utils/Timer.h"

namespace Corvane::Units {

/// Says whether a unit has been hurt lately. Its unit updates it, and shares it with its health and its burns.
class OutOfCombatTracker final : public Engine::Object {
public:
    static constexpr float DefaultTimeout = 10.0f; ///< Seconds.

    Engine::Event<> OnEnteredCombat;
    Engine::Event<> OnLeftCombat;

    explicit OutOfCombatTracker(float combatTimeout = DefaultTimeout);

    bool IsInCombat() const { return _isInCombat; }
    void NotifyDamageReceived();
    void Update();
    /// It never leaves combat again.
    void Dispose();

private:
    void LeaveCombat();

    bool _isInCombat = false;
    Utils::Timer _timer;
};

} // namespace Corvane::Units
