/*
 * Turns health into two shader values, damage and burn, and controls the flames. Each health
 * change recomputes both values, with the burn never falling below the level that was set from
 * outside. The flames don't follow health: they are set by a separate call, and fade out on death.
 * One handle holds that fade, so a new fire setting or a disable can cancel it.
 */
#include "Scripts/Units/Buildings/GateDamageVisualizer.h"

#include "Engine/Render/ParticleSystem.h"
#include "Engine/Scene/Time.h"
#include "Scripts/Components/Health/HealthComponent.h"
#include "Scripts/Units/Buildings/GateLookups.h"

namespace Corvane::Units::Buildings {

using namespace Engine;
using Corvane::Components::Health::HealthComponent;

namespace {

constexpr float FaintestFire = 0.01f;

// The start normally lies above the end, so the result grows as health falls: from 0.5 to 0, a
// health of 0.25 gives 0.5.
float Remap(float health, float start, float end) {
    // Equal bounds leave no range to divide by, so the value becomes a switch: 1 at or below the
    // bound, 0 above it.
    if (Math::Approximately(start, end)) {
        return health <= end ? 1.0f : 0.0f;
    }
    return Math::InverseLerp(start, end, health);
}

} // namespace

void GateDamageVisualizer::SetBurnVisual(float intensity) {
    // Kept in a field so that the next health change doesn't wipe it out.
    _externalBurn = Math::Clamp01(intensity);
    Apply();
}

void GateDamageVisualizer::SetFireVisual(float intensity) {
    Initialize();
    // A fade still running would overwrite the rates set below on its next frame.
    _fireFade.Stop();
    intensity = Math::Clamp01(intensity);
    for (const Ref<ParticleSystem>& fire : fireEffects) {
        fire->rateOverTime = intensity * _maxPartEmission;
        if (intensity > FaintestFire) {
            fire->Play();
        } else if (fire->IsPlaying()) {
            fire->Stop(ParticleSystem::StopMode::StopEmittingAndClear);
        }
    }
}

void GateDamageVisualizer::OnEnable() {
    // Catches up with health that changed while nothing was listening. It also runs the lookup, so
    // the health component is tested only after the search for it.
    Apply();
    if (healthComponent) {
        healthComponent->OnHealthChanged.Add(this, &GateDamageVisualizer::Apply);
        healthComponent->OnDeath.Add(this, &GateDamageVisualizer::HandleDeath);
    }
}

void GateDamageVisualizer::OnDisable() {
    if (healthComponent) {
        healthComponent->OnHealthChanged.RemoveAll(this);
        healthComponent->OnDeath.RemoveAll(this);
    }
    _fireFade.Stop();
}

void GateDamageVisualizer::Initialize() {
    // Reads the authored rate just once, because later calls overwrite it; a second reading could
    // take a dimmed flame for full strength.
    if (!std::exchange(_isInitialized, true) && !fireEffects.empty()) {
        _maxPartEmission = fireEffects.front()->rateOverTime;
    }
    if (!healthComponent) {
        healthComponent = FindAround<HealthComponent>(*this);
    }
    DefaultToOwnRenderer(*this, gateRenderers);
}

void GateDamageVisualizer::Apply() {
    Initialize();
    float damage = 0.0f;
    float burn = 0.0f;
    if (healthComponent && healthComponent->MaxHealth() > 0.0f) {
        const float health = Math::Clamp01(healthComponent->Health() / healthComponent->MaxHealth());
        damage = Remap(health, damageStartHealthPercent, damageEndHealthPercent);
        burn = Remap(health, burnStartHealthPercent, burnEndHealthPercent);
    }
    OverrideFloat(gateRenderers, damageProperty, damage);
    // At 40% health and the default bounds the burn is 0.2, so an outside burn of 0.6 wins.
    OverrideFloat(gateRenderers, burnProperty, std::max(burn, _externalBurn));
}

void GateDamageVisualizer::HandleDeath() {
    Apply();
    // The fade reads the first effect, so it must not start on an empty list.
    if (!fireEffects.empty()) {
        _fireFade.Stop();
        _fireFade = StartRoutine(FadeOutFire());
    }
}

Routine GateDamageVisualizer::FadeOutFire() {
    // One starting rate serves all the effects, just as the fire setting gives them all the same
    // rate.
    const float startRate = fireEffects.front()->rateOverTime;
    // With the default 1.5 seconds, the rate is down to two thirds after 0.5. A duration of 0
    // skips the loop and stops the flames at once.
    for (float elapsed = Time::DeltaTime(); elapsed < fireFadeOutDuration; elapsed += Time::DeltaTime()) {
        for (const Ref<ParticleSystem>& fire : fireEffects) {
            fire->rateOverTime = startRate * (1.0f - elapsed / fireFadeOutDuration);
        }
        co_await NextFrame();
    }
    for (const Ref<ParticleSystem>& fire : fireEffects) {
        fire->rateOverTime = 0.0f;
        fire->Stop();
    }
}

} // namespace Corvane::Units::Buildings
