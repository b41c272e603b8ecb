#pragma once

#include "Engine/Core/Math.h"

namespace Corvane::Units::Enemies {

/// Makes a ship turn ever faster in a long fight, so that it cannot be circled for ever.
class EnemyCombatScalingModule {
public:
    static constexpr float ScaleDelay = 30.0f; ///< Seconds in combat before it begins.
    static constexpr float ScalePerSecond = 0.05f;
    static constexpr float ScaleMax = 3.0f;

    void Tick(bool isInCombat, float deltaTime) {
        _combatTimer = isInCombat ? _combatTimer + deltaTime : 0.0f;
        if (!isInCombat || _combatTimer >= ScaleDelay) {
            _multiplier =
                Engine::Math::MoveTowards(_multiplier, isInCombat ? ScaleMax : 1.0f, ScalePerSecond * deltaTime);
        }
    }

    float Multiplier() const { return _multiplier; }

private:
    float _combatTimer = 0.0f;
    float _multiplier = 1.0f;
};

} // namespace Corvane::Units::Enemies
