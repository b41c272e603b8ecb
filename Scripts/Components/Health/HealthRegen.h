/*
 * Works out the hit points regained per second, either flat or as a share of the maximum, with an
 * optional stop during combat.
 */
#pragma once

namespace Corvane::Components::Health {

enum class RegenValueType { Flat, Percent };
enum class RegenCondition { Always, OutOfCombat };

/// How hit points come back by themselves.
struct HealthRegen {
    float valuePerSecond = 0.0f;
    RegenValueType valueType = RegenValueType::Flat;
    RegenCondition condition = RegenCondition::Always;

    float GetValuePerSecond(float maxHealth, bool isInCombat) const {
        if (isInCombat && condition == RegenCondition::OutOfCombat) {
            return 0.0f;
        }
        // A value of 2 gives 10 a second as Percent of 500, and 2 a second as Flat.
        return valueType == RegenValueType::Percent ? valuePerSecond / 100.0f * maxHealth : valuePerSecond;
    }
    void SetValuePerSecond(float value) { valuePerSecond = value; }
};

} // namespace Corvane::Components::Health
