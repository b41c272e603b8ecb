/*
 * Makes a gate tilt and dent when its hurtbox reports damage, then recover. A hit is turned into a
 * side and two strengths, from fixed values or from the share of health lost; these become an
 * angle and a dent depth, which one tween sequence plays. The rotation at wake-up is the rest pose
 * that every flinch starts from and returns to, so the gate must wake upright. Only one sequence
 * runs at a time, and a new hit replaces it.
 */
#include "Scripts/Units/Buildings/GateImpactDeformation.h"

#include "Engine/Scene/Random.h"
#include "Engine/Tween/Tweens.h"
#include "Scripts/Components/Health/HealthComponent.h"
#include "Scripts/Components/Hurtbox.h"
#include "Scripts/Interfaces/IHealthObject.h"
#include "Scripts/Ship/Components/Ram.h"
#include "Scripts/Units/Buildings/GateLookups.h"

namespace Corvane::Units::Buildings {

using namespace Engine;
using Corvane::Components::Health::HealthComponent;
using Interfaces::IDamageSource;

namespace {

constexpr float FallbackMaxHealth = 100.0f;
constexpr float FallbackRotationAngle = 10.0f;

} // namespace

void GateImpactDeformation::ApplyImpact(float targetDeformation, float targetRotationAngle) {
    Initialize();
    _activeTween.Kill();
    Transform& gate = GetTransform();
    // Snaps back to rest, as a hit may come in the middle of a tilt. Both targets below are also
    // built from the rest pose, so repeated hits don't add up.
    gate.SetLocalEulerAngles(_initialLocalRotation);
    const Quaternion upright = Quaternion::Euler(_initialLocalRotation);
    const Quaternion tilted = Quaternion::Euler(_initialLocalRotation + rotationAxis * targetRotationAngle);
    // The tilt and the dent start together, and so do their two recoveries once the hit is over.
    // The dent isn't snapped back like the rotation: it moves on from its current depth.
    _activeTween = Tweens::Sequence(this)
                       .Append(Tweens::LocalRotate(gate, tilted, rotationDuration).SetEase(rotationEase))
                       .Join(TweenDent(targetDeformation, hitDuration).SetEase(hitEase))
                       .Append(Tweens::LocalRotate(gate, upright, rotationRecoverDuration).SetEase(rotationRecoverEase))
                       .Join(TweenDent(0.0f, recoverDuration).SetEase(recoverEase));
}

void GateImpactDeformation::Awake() {
    _initialLocalRotation = GetTransform().LocalEulerAngles();
    Initialize();
}

void GateImpactDeformation::OnEnable() {
    // Awake has already searched for a hurtbox; if none was found, no hits are heard.
    if (hurtbox) {
        hurtbox->OnDamaged.Add(this, &GateImpactDeformation::HandleDamaged);
    }
}

void GateImpactDeformation::OnDisable() {
    if (hurtbox) {
        hurtbox->OnDamaged.RemoveAll(this);
    }
    _activeTween.Kill();
}

void GateImpactDeformation::Initialize() {
    // A zero in any of these three fields would cancel the tilt, so it is taken as unset and
    // replaced.
    if (rotationAxis == Vector3::Zero) {
        rotationAxis = Vector3::Forward;
    }
    if (rotationDirectionMultiplier == 0.0f) {
        rotationDirectionMultiplier = 1.0f;
    }
    if (maxRotationAngle == 0.0f) {
        maxRotationAngle = FallbackRotationAngle;
    }
    if (!hurtbox) {
        hurtbox = FindAround<Hurtbox>(*this);
    }
    if (!healthComponent) {
        healthComponent = FindAround<HealthComponent>(*this);
    }
    // Last resort: looks for an owner to ask for its health component, and only if the direct
    // search found none.
    if (const auto owner = healthComponent ? nullptr : FindAround<Interfaces::IHealthObject>(*this)) {
        healthComponent = owner->GetHealthComponent();
    }
    DefaultToOwnRenderer(*this, gateRenderers);
}

void GateImpactDeformation::HandleDamaged(const IDamageSource& source, float damage) {
    // The source's type alone decides what counts as a ram.
    const bool isRam = dynamic_cast<const Ship::Components::Ram*>(&source) != nullptr;
    if (onlyDeformOnRam && !isRam) {
        return;
    }
    if (!useDamagePercentIntensity) {
        const float strength = isRam ? 1.0f : CannonballStrength;
        Flinch(SideOf(source), strength, strength);
        return;
    }
    const bool hasHealth = healthComponent && healthComponent->MaxHealth() > 0.0f;
    // A hit of 50 on a maximum of 1000 is a share of 0.05. The default multipliers make that a
    // dent strength of 0.05, but a tilt strength of 1.5, cut to 1. Without a usable maximum the
    // damage is measured against 100.
    const float share = damage / (hasHealth ? healthComponent->MaxHealth() : FallbackMaxHealth);
    Flinch(SideOf(source), Math::Clamp01(share * damageDeformationMultiplier),
           Math::Clamp01(share * damageRotationMultiplier));
}

float GateImpactDeformation::SideOf(const IDamageSource& source) const {
    const auto* const attacker = dynamic_cast<const Component*>(&source);
    // A source that isn't a component has no position, so it counts as coming from the front.
    if (attacker == nullptr) {
        return 1.0f;
    }
    // The parent is preferred to the gate itself, whose own forward direction can turn as it
    // tilts. The gate serves only when it has no parent.
    const Ref<Transform> chosen = referenceTransform ? referenceTransform : GetTransform().Parent();
    const Transform& reference = chosen ? *chosen : GetTransform();
    // Only the sign matters, not the distance; a source exactly level with the reference counts as
    // in front.
    return Vector3::Dot(reference.Forward(), attacker->GetTransform().Position() - reference.Position()) >= 0.0f
               ? 1.0f
               : -1.0f;
}

void GateImpactDeformation::Flinch(float side, float dentStrength, float tiltStrength) {
    // At full strength, 10 degrees with a variation of 0.2 gives between 8 and 12, so the maximum
    // can be exceeded. The dent has no such variation.
    const float angle = maxRotationAngle * tiltStrength * (1.0f + randomAngleVariation * Random::Range(-1.0f, 1.0f));
    ApplyImpact(side * maxDeformation * dentStrength, side * rotationDirectionMultiplier * angle);
}

Tween GateImpactDeformation::TweenDent(float to, float seconds) {
    // Remembers each depth as well as drawing it, so that the next tween can start from there.
    const auto setDent = [this](float dent) {
        _currentDeformation = dent;
        OverrideFloat(gateRenderers, hitProgressProperty, dent);
    };
    return Tweens::Value(
        this, [this] { return _currentDeformation; }, setDent, to, seconds);
}

} // namespace Corvane::Units::Buildings
