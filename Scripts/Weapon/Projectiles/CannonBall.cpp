/*
 * Carries a shot from launch to its end: Launch copies the fire context and sets the body moving,
 * and that context drives the gravity, damage, blast and effects that follow. A collision leads to
 * HitUnit or Miss, and sinking below the sea leads to Miss. Both finish with the blast, after
 * which ReturnToPool hands the object back for another launch. _isActive marks the flight as
 * running, so whatever ends it first wins and later contacts do nothing.
 */
#include "Scripts/Weapon/Projectiles/CannonBall.h"

#include "Engine/Physics/Collision.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Physics/Rigidbody.h"
#include "Scripts/Components/Hurtbox.h"
#include "Scripts/PoolingSystem/MappedPools/ProjectilesPool.h"
#include "Scripts/StatusEffects/BurnEffect.h"
#include "Scripts/StatusEffects/StatusEffectsController.h"
#include "Scripts/Units/Data/UnitsRegistry.h"
#include "Scripts/Units/Player/PlayerController.h"
#include "Scripts/Units/UnitEntity.h"
#include "Scripts/VFX/EffectsService.h"

namespace Corvane::Weapon::Projectiles {

using namespace Engine;
using Units::UnitEntity;
using Units::Player::PlayerController;

namespace {

/// A blast pushes this far above a body's centre, so that it also rolls the hull.
constexpr float PushHeightOffset = 6.0f;
// Squared, so a body nearer than 0.1 units on the level gets no push: so short an offset gives no
// dependable direction.
constexpr float MinPushSqrDistance = 0.01f;
constexpr float SplashHeight = 0.01f;

} // namespace

void CannonBall::Construct(Units::Data::UnitsRegistry* unitsRegistry, VFX::EffectsService* effects) {
    _unitsRegistry = unitsRegistry;
    _effects = effects;
}

void CannonBall::Launch(Vector3 startPoint, Vector3 velocity, const CannonFireContext& context) {
    _context = context;
    _isActive = true;
    GetTransform().SetPosition(startPoint);
    GetTransform().SetLocalScale(Vector3::One * context.projectileScale);
    rigidbody->mass = context.projectileMass * massScale;
    rigidbody->SetLinearVelocity(velocity);
    // A gun stands on the deck, which is inside the capsule of its hull.
    collider->ignored = context.originHurtbox ? context.originHurtbox->GetComponent<Collider>() : nullptr;
    SpawnTrail();
}

// The closest point of the bounds to a ball inside them is the ball itself, at distance 0, so the
// hull stays ignored until the ball is more than its own scale outside. From then on the hull can
// be touched again.
void CannonBall::CheckIfClearOfOwnHull() {
    if (!collider->ignored) {
        return;
    }
    const Vector3 position = rigidbody->Position();
    if (Vector3::Distance(collider->ignored->WorldBounds().ClosestPoint(position), position) >
        _context.projectileScale) {
        collider->ignored = nullptr;
    }
}

void CannonBall::SpawnTrail() {
    _trail = _context.effects != nullptr && _effects != nullptr ? _effects->GetTrail(_context.effects->trailTemplate)
                                                                : nullptr;
    if (_trail) {
        _trail->Play(GetTransform());
    }
}

void CannonBall::FixedUpdate() {
    CheckIfClearOfOwnHull();
    // Adds just the difference from normal gravity: a modifier of 1.5 adds half of
    // Physics::Gravity and 0.5 takes half away. As an acceleration it does not depend on the mass
    // set in Launch.
    if (_isActive && _context.gravityModifier != 1.0f) {
        rigidbody->AddForce(Physics::Gravity * (_context.gravityModifier - 1.0f), ForceMode::Acceleration);
    }
}

void CannonBall::Update() {
    const Vector3 position = GetTransform().Position();
    // The sea lies at height 0. The splash is lifted slightly above it, at the x and z where the
    // ball went under.
    if (_isActive && position.y < 0.0f) {
        Miss(&Data::WeaponEffectsSet::waterSplash, position.WithY(SplashHeight));
        ReturnToPool();
    }
}

void CannonBall::OnCollisionEnter(const Collision& collision) {
    const auto hurtbox = collision.GetGameObject().GetComponent<Hurtbox>();
    // Touching its own ship leaves the ball in flight. The _isActive test keeps a second contact,
    // reported after the flight has ended, from dealing damage again.
    if (!_isActive || (hurtbox && hurtbox == _context.originHurtbox)) {
        return;
    }
    if (hurtbox) {
        HitUnit(*hurtbox);
    } else {
        Miss(&Data::WeaponEffectsSet::obstacleHit, GetTransform().Position());
    }
    ReturnToPool();
}

void CannonBall::HitUnit(Hurtbox& hurtbox) {
    // A lethal hit may take the hurtbox away from its unit, so those are found first.
    const auto unit = hurtbox.GetComponentInParent<UnitEntity>();
    auto player = hurtbox.GetComponentInParent<PlayerController>();
    // The struck ship's player comes first, then the one who fired, so combat begins for a player
    // on either end of the shot.
    if (!player && _context.originHurtbox) {
        player = _context.originHurtbox->GetComponentInParent<PlayerController>();
    }

    hurtbox.TakeDamage(*this, _context.damage);
    if (_context.fireDamage && hurtbox.EffectsController()) {
        hurtbox.EffectsController()->Apply(std::make_shared<StatusEffects::BurnEffect>(*_context.fireDamage));
    }
    if (player) {
        player->SetCombat();
    }
    const Vector3 position = GetTransform().Position();
    if (_context.effects != nullptr && _effects != nullptr) {
        // Without a sound: the unit plays its own.
        _effects->PlayVisual(_context.effects->shipHit, position, _context.projectileScale, _context.originHurtbox);
    }
    ApplyAoeDamageAndForce(position, unit);
}

void CannonBall::Miss(VFX::EffectCue Data::WeaponEffectsSet::*cue, Vector3 point) {
    if (_context.effects != nullptr && _effects != nullptr) {
        _effects->Play(_context.effects->*cue, point, _context.projectileScale, _context.originHurtbox);
    }
    ApplyAoeDamageAndForce(point, nullptr);
}

// The blast after either kind of ending. A null sparedUnit spares nobody, since null entries are
// skipped before the comparison.
void CannonBall::ApplyAoeDamageAndForce(Vector3 center, Ref<UnitEntity> sparedUnit) {
    if (_context.aoeRadius <= 0.0f || _unitsRegistry == nullptr) {
        return;
    }
    _aoeUnitsBuffer = _unitsRegistry->Units();
    for (const Ref<UnitEntity>& unit : _aoeUnitsBuffer) {
        if (!unit || unit->IsDead()) {
            continue;
        }
        // Measured on the level, so differences in height do not weaken the blast.
        const float distance = (unit->GetTransform().Position() - center).Horizontal().Magnitude();
        // Tested before the radius, so the unit that was hit gets the full push even when its
        // centre lies outside the blast.
        if (unit == sparedUnit) {
            Push(*unit, center, 1.0f);
        } else if (distance <= _context.aoeRadius) {
            // Falls off evenly to 0 at the rim: with a radius of 10, damage of 50 and a distance
            // of 4, the factor is 0.6 and the damage 30.
            const float factor = 1.0f - distance / _context.aoeRadius;
            // The ship that fired takes no damage from its own blast but is still pushed by it.
            if (unit != _context.ownerEntity) {
                unit->GetDamage(*this, factor * _context.damage);
            }
            Push(*unit, center, factor);
        }
    }
}

void CannonBall::Push(const UnitEntity& unit, Vector3 center, float factor) const {
    const auto body = unit.GetRigidbody();
    // A unit without a body gets a zero offset, which fails the test below, so body is not
    // dereferenced when null.
    const Vector3 offset = body ? (body->Position() - center).Horizontal() : Vector3::Zero;
    if (offset.SqrMagnitude() >= MinPushSqrDistance) {
        body->AddForceAtPosition(offset.Normalized() * (factor * _context.aoeForce),
                                 body->Position() + Vector3::Up * PushHeightOffset, ForceMode::Impulse);
    }
}

void CannonBall::ReturnToPool() {
    // Clears the flag as it reads it, so a second call cannot put the same object into the pool
    // twice.
    if (!std::exchange(_isActive, false)) {
        return;
    }
    if (const auto trail = std::exchange(_trail, nullptr)) {
        trail->ReturnToPool();
    }
    rigidbody->SetLinearVelocity(Vector3::Zero);
    projectilesPool->ReturnToPool(*this, type);
}

} // namespace Corvane::Weapon::Projectiles
