#pragma once

#include "Scripts/StatusEffects/TimedEffect.h"

namespace Corvane::Components::Health {
class HealthComponentWithBar;
}

namespace Corvane::StatusEffects {

/// Veterans from the tavern, who win a skirmish faster. The crew's bar is framed in gold.
class EliteCrewEffect final : public TimedEffect {
public:
    EliteCrewEffect(float duration, float enemyCrewDamageMultiplier, std::string saveGuid = {})
        : TimedEffect(duration, std::move(saveGuid)), _enemyCrewDamageMultiplier(enemyCrewDamageMultiplier) {}

    float EnemyCrewDamageMultiplier() const { return _enemyCrewDamageMultiplier; }

    Data::StatusEffectType Type() const override { return Data::StatusEffectType::EliteCrew; }
    bool TryToApply(Units::UnitEntity& unit) override;

private:
    void Undo() override;

    float _enemyCrewDamageMultiplier;
    Engine::Ref<Components::Health::HealthComponentWithBar> _healthBar;
};

} // namespace Corvane::StatusEffects
