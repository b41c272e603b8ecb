/*
 * Carries a damage multiplier for a limited time. The base class takes the duration and the save
 * id, and applying it changes nothing on the unit.
 */
#pragma once

#include "Scripts/StatusEffects/TimedEffect.h"

namespace Corvane::StatusEffects {

/// While it lasts, the unit's cannons hit harder.
class DamageBoostEffect final : public TimedEffect {
public:
    DamageBoostEffect(float duration, float multiplier, std::string saveGuid = {})
        : TimedEffect(duration, std::move(saveGuid)), _multiplier(multiplier) {}

    float Multiplier() const { return _multiplier; }

    Data::StatusEffectType Type() const override { return Data::StatusEffectType::DamageBoost; }
    // No unit is refused, as there is nothing to set up.
    bool TryToApply(Units::UnitEntity&) override { return true; }

private:
    float _multiplier;
};

} // namespace Corvane::StatusEffects
