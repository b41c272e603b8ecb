/*
 * Turns a collision at the bow into damage, a push and feedback. Each fixed step samples the
 * ship's velocity, because by the time a collision is reported the bodies have already been
 * slowed, and the checks and the damage use that sample. A hit must pass every check before the
 * cooldown starts; then come damage, push, feedback and the OnRam event, in that order.
 */
#include "Scripts/Ship/Components/Ram.h"

#include "Engine/Core/Strings.h"
#include "Engine/Physics/Collision.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Scene/Time.h"
#include "Engine/Scene/Transform.h"
#include "Scripts/Components/Health/HealthComponent.h"
#include "Scripts/Components/Hurtbox.h"
#include "Scripts/Game/GameSettings.h"
#include "Scripts/Game/SessionContext.h"
#include "Scripts/Game/VibrationController.h"
#include "Scripts/Ship/Data/ShipModel.h"
#include "Scripts/Sounds/AudioManager.h"
#include "Scripts/Tutorial/Boarding/BoardingTutorialManager.h"
#include "Scripts/Units/Player/PlayerController.h"
#include "Scripts/Units/UnitEntity.h"
#include "Scripts/VFX/ShakeSource.h"

namespace Corvane::Ship::Components {

using namespace Engine;
using Corvane::Components::Health::HealthComponent;
using Units::Player::PlayerController;

namespace {

constexpr double HitCooldown = 1.0; ///< Seconds.
/// The mass at which a ram needs exactly the tuned speed; heavier ships need more.
constexpr float ReferenceMass = 500.0f;
/// The share of that speed which the rammer must make itself.
constexpr float MinOwnSpeedShare = 0.4f;
constexpr float DefaultFullDamageSpeed = 10.0f;
constexpr float DamageScale = 0.9f;
/// Of the closing speed.
constexpr float VictimPushShare = 0.5f;
constexpr float ReboundShare = 0.25f;

// Matches part of the name in any case, so both Mainsail and Mast_02 count.
bool IsRigging(const GameObject& object) {
    const std::string name = Strings::ToLowerAscii(object.Name());
    return name.find("sail") != std::string::npos || name.find("mast") != std::string::npos;
}

Ref<Hurtbox> FindLivingVictim(const GameObject& struck) {
    auto hurtbox = struck.GetComponentInParent<Hurtbox>();
    if (!hurtbox) {
        hurtbox = struck.GetComponentInChildren<Hurtbox>();
    }
    const auto unit = hurtbox ? hurtbox->GetComponentInParent<Interfaces::IDamageable>() : nullptr;
    // A hurtbox with no damageable unit above it still counts as a victim; only a dead unit rules
    // it out.
    return unit && unit->IsDead() ? nullptr : hurtbox;
}

// A struck ship with its own Ram answers with its sample, so both velocities date from before the
// contact. Other bodies give their current velocity, and a collider without a body counts as
// standing still.
Vector3 VelocityBeforeContact(Ref<Rigidbody> body) {
    if (!body) {
        return Vector3::Zero;
    }
    auto ram = body->GetComponentInChildren<Ram>();
    if (!ram) {
        ram = body->GetComponentInParent<Ram>();
    }
    return ram ? ram->PreCollisionVelocity() : body->LinearVelocity();
}

} // namespace

void Ram::Init(Ref<HealthComponent> health, Ref<Hurtbox> hurtbox, Ref<Rigidbody> rigidbody,
               const Data::ShipModel& shipModel, Sounds::AudioManager& audioManager,
               const Game::GameSettings& gameSettings, float damageMultiplier, float ramDamage) {
    _healthComponent = health;
    _hurtbox = hurtbox;
    _rigidbody = rigidbody;
    _shipModel = &shipModel;
    _audioManager = &audioManager;
    _gameSettings = &gameSettings;
    _damageMultiplier = damageMultiplier;
    _ramDamage = ramDamage > 0.0f ? ramDamage : shipModel.baseStats.GetOr(StatsSystem::Data::StatType::RamDamage);
    _isPlayer = static_cast<bool>(GetComponentInParent<PlayerController>());
    _ownerEntity = GetComponentInParent<Units::UnitEntity>();
    _impulseSource = GetComponentInParent<VFX::ShakeSource>();
    // Gives a valid sample to a collision that comes before the first fixed step.
    SampleVelocity();
}

void Ram::SampleVelocity() {
    if (_rigidbody) {
        _preCollisionVelocity = _rigidbody->LinearVelocity();
    }
}

void Ram::OnCollisionEnter(const Collision& collision) {
    // The body is set in Init, so this check also keeps the pointers set there from being used too
    // early.
    if (!_rigidbody || Tutorial::Boarding::BoardingTutorialManager::IsTutorialActive() ||
        Time::PreciseGameTime() - _lastHitTime < HitCooldown) {
        return;
    }
    const auto victim = FindLivingVictim(collision.GetGameObject());
    const Vector3 relativeVelocity = _preCollisionVelocity - VelocityBeforeContact(collision.rigidbody);
    // Rejected contacts leave the cooldown untouched, so a scrape does not block a real ram right
    // after it. The cooldown belongs to the rammer, whichever victim it strikes.
    if (!victim || !IsHardEnough(relativeVelocity, collision.normal) || IsRigging(collision.GetGameObject())) {
        return;
    }
    _lastHitTime = Time::PreciseGameTime();
    DealDamage(*victim);
    // A victim without a body takes damage, but then neither side is pushed.
    if (collision.rigidbody) {
        PushApart(*collision.rigidbody, collision.normal,
                  std::max(0.0f, -Vector3::Dot(collision.normal, relativeVelocity)));
    }
    PlayFeedback(*victim);
    OnRam.Raise();
}

// With a tuned speed of 4, a mass of 2000 doubles the threshold to 8. The closing speed must reach
// 8, and the ship's own speed along its bow 3.2, so a ship that is merely run into does not ram.
// The normal points from the victim to the rammer, so it is negated before the angle is compared
// with the bow.
bool Ram::IsHardEnough(Vector3 relativeVelocity, Vector3 normal) const {
    const float threshold = _gameSettings->minRamRelativeSpeed * std::sqrt(_shipModel->mass / ReferenceMass);
    const Vector3 bow = GetTransform().Forward();
    return relativeVelocity.Magnitude() >= threshold &&
           Vector3::Dot(_preCollisionVelocity, bow) >= MinOwnSpeedShare * threshold &&
           Vector3::Dot(bow, -normal) >= std::cos(angleTolerance * Math::Deg2Rad);
}

// At speed 5 of 10 the factor is 0.5. With no ram damage and a maximum health of 200, the base is
// 30, and with the other multipliers at 1 the hit deals 0.5 * 30 * 0.9 = 13.5. Speeds above the
// full-damage speed add nothing.
void Ram::DealDamage(Hurtbox& victim) {
    const float fullDamageSpeed =
        _shipModel->speedForMaDistance > 0.0f ? _shipModel->speedForMaDistance : DefaultFullDamageSpeed;
    const float speedFactor = Math::Clamp01(_preCollisionVelocity.Magnitude() / fullDamageSpeed);
    const float baseDamage = _ramDamage > 0.0f ? _ramDamage : _healthComponent->MaxHealth() * balancePercent;
    // The enemy multiplier applies only to rammers other than the player, and not in the tutorial.
    const float enemyFactor =
        _isPlayer || Game::SessionContext::IsTutorial() ? 1.0f : _gameSettings->enemyDamageMultiplier;
    const float damage =
        speedFactor * baseDamage * _damageMultiplier * _gameSettings->ramDamageReduce * DamageScale * enemyFactor;
    // Set before TakeDamage, which receives this object as the source and can read CrewDamage from
    // it.
    _crewDamage = damage * _gameSettings->ramCrewDamagePercent / 100.0f;
    victim.TakeDamage(*this, damage);
}

// Scaling by each body's mass makes the change in speed independent of it: at a closing speed of
// 10 the victim gains 5 away from the bow, and the rammer 2.5 backwards.
void Ram::PushApart(Rigidbody& other, Vector3 normal, float closingSpeed) const {
    other.AddForce(-normal * (closingSpeed * other.mass * VictimPushShare), ForceMode::Impulse);
    _rigidbody->AddForce(normal * (closingSpeed * _rigidbody->mass * ReboundShare), ForceMode::Impulse);
}

void Ram::PlayFeedback(const Hurtbox& victim) const {
    _audioManager->PlayFxSound(Sounds::SoundFxType::Ram, _hurtbox->GetTransform().Position());
    // The player may be on either side of the hit. Between two other ships there is no vibration,
    // but the sound still plays.
    auto player = victim.GetComponentInParent<PlayerController>();
    if (!player) {
        player = _hurtbox->GetComponentInParent<PlayerController>();
    }
    if (player) {
        player->SetCombat();
        _vibrationController->Vibrate(Platform::HapticPreset::MediumImpact);
    }
    if (_impulseSource) {
        _impulseSource->GenerateImpulse();
    }
}

} // namespace Corvane::Ship::Components
