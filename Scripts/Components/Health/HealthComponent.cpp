/*
 * Keeps a pool of hit points and raises events as it changes. Damage, healing, regeneration in
 * Update and the timed heal meet in ChangeHealth, which caps at the maximum and raises OnDeath
 * when the result is 0 or less. With a master linked, changes go to the master, whose health and
 * death events are then raised again here.
 */
#include "Scripts/Components/Health/HealthComponent.h"

#include "Engine/Scene/Time.h"

namespace Corvane::Components::Health {

using namespace Engine;

void HealthComponent::Init(float maxHealth) {
    _maxHealth = maxHealth;
    _health = MaxHealth();
    _isDead = false;
}

void HealthComponent::ChangeHealth(float delta) {
    if (_masterHealth) {
        _masterHealth->ChangeHealth(delta);
        return;
    }
    // Death blocks heals as well as damage, which keeps OnDeath from being raised twice;
    // invulnerability stops damage alone.
    if (_isDead || (delta < 0.0f && _isInvulnerable)) {
        return;
    }
    if (delta > 0.0f) {
        OnHeal.Raise(delta);
    }
    _health = std::min(_health + delta, _maxHealth);
    OnHealthChanged.Raise();
    if (_health <= 0.0f) {
        _isDead = true;
        OnDeath.Raise();
    }
}

void HealthComponent::SetMaxHealth(float maxHealth) {
    // With 80 of 100 and a new maximum of 150 the gain is 50, so health becomes 130.
    const float gain = maxHealth - MaxHealth();
    if (gain > 0.0f) {
        _health = Health() + gain;
        _maxHealth = maxHealth;
        OnMaxHealthChanged.Raise();
    }
}

void HealthComponent::HealToMaxOverTime(float duration) {
    if (!_isDead && !IsFull()) {
        _healToMaxRoutine.Stop();
        _healToMaxRoutine = StartRoutine(HealToMaxRoutine(duration));
    }
}

void HealthComponent::Kill() {
    _health = 0.0f;
    _isDead = true;
}

void HealthComponent::SetOutOfCombatTracker(std::shared_ptr<Units::OutOfCombatTracker> tracker) {
    if (_outOfCombatTracker && _outOfCombatTracker != tracker) {
        _outOfCombatTracker->Dispose();
    }
    _outOfCombatTracker = std::move(tracker);
}

void HealthComponent::LinkToMaster(HealthComponent& master) {
    _masterHealth = master;
    master.OnDeath.Add(this, &HealthComponent::HandleMasterDeath);
    master.OnHealthChanged.Add(this, [this] { OnHealthChanged.Raise(); });
}

void HealthComponent::Update() {
    if (_masterHealth || _isDead || IsFull()) {
        return;
    }
    const float perSecond =
        regen.GetValuePerSecond(_maxHealth, _outOfCombatTracker && _outOfCombatTracker->IsInCombat());
    if (perSecond > 0.0f) {
        ChangeHealth(perSecond * Time::DeltaTime());
    }
}

Routine HealthComponent::HealToMaxRoutine(float duration) {
    const float start = Health();
    float elapsed = 0.0f;
    while (elapsed < duration && !IsFull() && !_isDead) {
        elapsed += Time::DeltaTime();
        if (elapsed > 0.0f) { // A change of nothing, in a pause, would kill a crew that is coming back from 0.
            // Start 20, maximum 100, half the time gone: the line is at 60, so after a hit down to
            // 30 this step adds 30.
            ChangeHealth(Math::Lerp(start, MaxHealth(), elapsed / duration) - Health());
        }
        co_await NextFrame();
    }
    // Fills what the loop left, and does it all for a duration of 0, when the loop never runs.
    if (!IsFull() && !_isDead) {
        ChangeHealth(MaxHealth() - Health());
    }
}

// ChangeHealth returns early on a linked component, so its own flag has to be set here.
void HealthComponent::HandleMasterDeath() {
    if (!_isDead) {
        _isDead = true;
        OnDeath.Raise();
    }
}

} // namespace Corvane::Components::Health
