/*
 * Treats a ship's crew as health with its own rules for dying and coming back. Losses and heals
 * pass through ChangeHealth, which makes a nearly beaten crew give up and raises the crew events.
 * A larger maximum from SetPower is only noted as pending, until ApplyPendingRestore starts a
 * routine that feeds it in through ChangeHealth.
 */
#include "Scripts/Crew/CrewComponent.h"

#include "Engine/Scene/Time.h"

namespace Corvane::Crew {

using namespace Engine;

namespace {

constexpr float SurrenderShare = 0.03f; ///< Of the maximum; fewer hands than this give up.

} // namespace

void CrewComponent::ChangeHealth(float delta) {
    const bool wasDead = _isDead;
    if (delta > 0.0f) {
        _isDead = false;
    }
    HealthComponent::ChangeHealth(delta);
    // With a maximum of 100, a loss that leaves 2 falls below the limit of 3, so the remaining 2
    // are taken as well. The base method is called directly, so OnCrewChanged is still raised once
    // for the whole change.
    if (delta < 0.0f && !_isDead && Health() < SurrenderShare * MaxHealth()) {
        HealthComponent::ChangeHealth(-Health());
    }
    OnCrewChanged.Raise();
    // Compared with the state on entry, so further hits on a dead crew do not raise the event
    // again.
    if (_isDead && !wasDead) {
        OnCrewDead.Raise();
    }
}

void CrewComponent::HealToMaxOverTime(float duration) {
    if (_isDead) {
        _isDead = false;
        _health = std::max(_health, 0.0f); // Or the first small step would leave it below 0, to die again.
    }
    HealthComponent::HealToMaxOverTime(duration);
}

void CrewComponent::SetPower(float power) {
    if (power <= 0.0f || _isDead) {
        return;
    }
    const float gain = power - MaxHealth();
    _maxHealth = power;
    OnCrewChanged.Raise();
    OnHealthChanged.Raise();
    OnMaxHealthChanged.Raise();
    // Going from 100 to 130 leaves 30 pending, and several raises add up. A lower maximum adds
    // nothing, and takes nothing off what is pending.
    _pendingRestoreAmount += std::max(0.0f, gain);
}

void CrewComponent::ApplyPendingRestore(float duration) {
    if (_pendingRestoreAmount > 0.0f && !_isDead) {
        // One restore runs at a time, since two would pull the health towards different values.
        _restoreRoutine.Stop();
        _restoreRoutine = StartRoutine(RestoreRoutine(std::exchange(_pendingRestoreAmount, 0.0f), duration));
    }
}

Routine CrewComponent::RestoreRoutine(float amount, float duration) {
    const float start = Health();
    const float target = std::min(start + amount, MaxHealth());
    float elapsed = 0.0f;
    while (elapsed < duration && !_isDead && Health() < target) {
        elapsed += Time::DeltaTime();
        // Steps to a point on the line from start to target: from 50 to 80 over 2 seconds, it aims
        // at 65 after 1 second.
        ChangeHealth(Math::Lerp(start, target, elapsed / duration) - Health());
        co_await NextFrame();
    }
    // Makes up what the last step left short. With a duration of 0 the loop never runs, so the
    // whole amount comes here at once.
    if (!_isDead && Health() < target) {
        ChangeHealth(target - Health());
    }
}

} // namespace Corvane::Crew
