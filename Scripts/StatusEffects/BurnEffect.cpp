/*
 * Spreads a hit's damage over timed ticks that wear down hull and crew. TryToApply collects the
 * unit's components, Tick drives the timer, and the timer calls Burn.
 */
#include "Scripts/StatusEffects/BurnEffect.h"

#include "Engine/Scene/Random.h"
#include "Scripts/Crew/CrewComponent.h"
#include "Scripts/Interfaces/ICrewOwner.h"
#include "Scripts/Units/UnitEntity.h"

namespace Corvane::StatusEffects {

using namespace Engine;

namespace {

constexpr float CrewShare = 1.0f / 3.0f;
constexpr float LastHitPoint = 1.0f;

} // namespace

BurnEffect::BurnEffect(float totalDamage) : _damagePerTick(totalDamage / MaxTicks), _saveGuid(Random::NewGuid()) {
    _timer.OnElapsed.Add(this, &BurnEffect::Burn);
}

void BurnEffect::Refresh(float totalDamage) {
    _ticks = 0;
    _stackCount = std::min(_stackCount + 1, MaxStacks);
    // The stack count is raised first, so a second hit of 50 burns for 10 per tick instead of 5.
    _damagePerTick = totalDamage / MaxTicks * static_cast<float>(_stackCount);
    _timer.Reset();
}

float BurnEffect::NormalizedRemaining() const {
    // Three ticks and half of the fourth leave 1 - 3.5 / 10 = 0.65.
    return _timer.IsRunning() ? 1.0f - (static_cast<float>(_ticks) + _timer.NormalizedElapsed()) / MaxTicks : 1.0f;
}

bool BurnEffect::TryToApply(Units::UnitEntity& unit) {
    if (unit.IsInvulnerable()) {
        return false;
    }
    _healthComponent = unit.GetHealthComponent();
    if (const auto* const crewOwner = dynamic_cast<const Interfaces::ICrewOwner*>(&unit)) {
        _crewComponent = crewOwner->GetCrewComponent();
    }
    _outOfCombatTracker = unit.GetOutOfCombatTracker().get();
    return true;
}

void BurnEffect::Burn() {
    ++_ticks;
    // Reported even when the hull has nothing left to lose.
    if (_outOfCombatTracker) {
        _outOfCombatTracker->NotifyDamageReceived();
    }
    if (_healthComponent) {
        const float hullDamage = std::min(_damagePerTick, _healthComponent->Health() - LastHitPoint);
        // At or below the last hit point the difference is zero or negative, and passing on a
        // negative one would heal the hull.
        if (hullDamage > 0.0f) {
            _healthComponent->ChangeHealth(-hullDamage);
        }
    }
    if (_crewComponent && _crewComponent->IsActiveAndEnabled()) {
        _crewComponent->ChangeHealth(-_damagePerTick * CrewShare);
    }
    OnTick.Raise(_damagePerTick);
}

} // namespace Corvane::StatusEffects
