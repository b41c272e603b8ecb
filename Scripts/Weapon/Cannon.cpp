/*
 * Mounts a gun from its model, solves the launch velocity towards a target, and fires pooled balls
 * with recoil and reload. Init has to come first, since aiming and firing read the model and the
 * timer it sets. TryGetFireVelocity or GetAimDirection gives the velocity that Fire takes; its
 * routine launches the salvo and then restarts the timer. Update advances that timer until its end
 * makes the gun ready again. Fire itself checks neither readiness nor reach, so the caller has to.
 */
#include "Scripts/Weapon/Cannon.h"

#include "Engine/Core/Log.h"
#include "Engine/Physics/CapsuleCollider.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Tween/Tweens.h"
#include "Scripts/Components/Hurtbox.h"
#include "Scripts/Game/GameSettings.h"
#include "Scripts/Game/SessionContext.h"
#include "Scripts/Helpers/BallisticSolver.h"
#include "Scripts/PoolingSystem/MappedPools/ProjectilesPool.h"
#include "Scripts/Ship/Data/AttackSector.h"
#include "Scripts/StatusEffects/DamageBoostEffect.h"
#include "Scripts/StatusEffects/StatusEffectsController.h"
#include "Scripts/Units/Data/UnitModel.h"
#include "Scripts/Units/Data/UnitsRegistry.h"
#include "Scripts/Units/Player/PlayerController.h"
#include "Scripts/Units/UnitEntity.h"
#include "Scripts/VFX/EffectsService.h"
#include "Scripts/Weapon/Data/WeaponEffectsSet.h"
#include "Scripts/Weapon/Projectiles/CannonBall.h"
#include "Scripts/Weapon/TargetLead.h"

namespace Corvane::Weapon {

using namespace Engine;
using Game::MortarsType;
using Helpers::BallisticMode;
using StatsSystem::Data::WeaponStatType;
namespace BallisticSolver = Helpers::BallisticSolver;

namespace {

constexpr float MinSpeedThreshold = 0.001f;
/// A shot never leaves slower outboard than this share of its launch speed, whatever the ship does.
constexpr float MinOutwardSpeedFraction = 1.0f;
constexpr int EffectsPrewarmCount = 2;
constexpr float HighArcGravityModifier = 10.0f;
// Compared with a squared speed: targets slower than 0.1 are not led.
constexpr float MinLeadSqrSpeed = 0.01f;
/// The guns at the very ends of the hull turn by the largest yaw over this.
constexpr float SplayDivisor = 1.5f;

constexpr float RecoilDistance = 0.5f;
constexpr float RecoilSeconds = 0.2f;
constexpr float RunOutSeconds = 0.5f;
constexpr float ForcedRunOutSeconds = 0.2f;

} // namespace

// The settings are required. Registry and effects may be null: the target's own rigidbody is then
// used for leading, and effects are skipped.
void Cannon::Construct(const Game::GameSettings& gameSettings, Units::Data::UnitsRegistry* unitsRegistry,
                       VFX::EffectsService* effects) {
    _gameSettings = &gameSettings;
    _unitsRegistry = unitsRegistry;
    _effects = effects;
}

void Cannon::Init(const Data::CannonModel& model, int level, Attachments::DeckType deck,
                  const Ship::Data::AttackSector* sector, Ref<Hurtbox> originHurtbox, bool isOnBuilding) {
    GetTransform().SetLocalScale(Vector3::One);
    _deckType = deck;
    for (const Ref<GameObject>& carriage : carriages) {
        carriage->SetActive(deck == Attachments::DeckType::Upper);
    }

    _model = &model;
    _effectsSet = model.Effects();
    PrewarmEffects();

    _attackSector = sector;
    _originHurtbox = originHurtbox;
    _level = level;
    _isOnBuilding = isOnBuilding;
    // On a building the sector sets the range; a gun without a sector, or on a ship, takes it from
    // the model.
    _range = sector != nullptr && isOnBuilding ? sector->maxDistance : model.BaseStats().GetOr(WeaponStatType::Range);
    // Comes after _isOnBuilding is set, because that flag decides which pivot RotateContainer
    // gives. AimTowardsCenter turns from this rotation.
    _baseRotation = RotateContainer().LocalRotation();
    // Goes both to the solver and, through the fire context, to the ball, so that the flight
    // matches the solution.
    _gravityModifier = IsHighArc() ? HighArcGravityModifier : 1.0f;
    FindOwner();

    // A pooled cannon keeps its timer and the one listener on it from mount to mount.
    if (!_reloadTimer) {
        _reloadTimer.emplace();
        _reloadTimer->OnElapsed.Add(this, &Cannon::HandleReloadElapsed);
    }
    _reloadTimer->Reset(model.cooldown);
    // A new mount starts loaded: the timer stands at its full time and is stopped, and readiness
    // is set directly.
    _reloadTimer->SetElapsedTime(model.cooldown);
    _reloadTimer->Stop();
    _isReady = true;
}

void Cannon::PrewarmEffects() {
    if (_effectsSet == nullptr) {
        Log::Error("Cannon: " + _model->name + " has no WeaponEffectsSet assigned, its VFX and SFX will be silent.");
    } else if (_effects != nullptr) {
        for (const auto* cue :
             {&_effectsSet->shot, &_effectsSet->shipHit, &_effectsSet->obstacleHit, &_effectsSet->waterSplash}) {
            _effects->Prewarm(*cue, EffectsPrewarmCount);
        }
        _effects->PrewarmTrail(_effectsSet->trailTemplate, EffectsPrewarmCount);
    }
}

void Cannon::FindOwner() {
    // The cannon itself is not mounted yet, so its owner is found from the hurtbox.
    const Ref<Hurtbox>& from = _originHurtbox;
    // Without a hurtbox the gun counts as not the player's and has no owner: FirePrediction then
    // falls back to 1, and outside the tutorial the enemy damage multiplier applies.
    _isPlayer = from && from->GetComponentInParent<Units::Player::PlayerController>();
    _ownerEntity = from ? from->GetComponentInParent<Units::UnitEntity>() : nullptr;
    _statusEffectsController = from ? from->GetComponentInParent<StatusEffects::StatusEffectsController>() : nullptr;
}

void Cannon::OnSpawn() {
    PoolableObject::OnSpawn();
    // Cleared before the reset below, so that this reaches the ordinary pivot; Init sets the flag
    // again.
    _isOnBuilding = false;
    RotateContainer().SetLocalRotation(Quaternion::Identity);
}

void Cannon::OnDespawn() {
    // The tween ends before the barrel is put back, or it would go on moving it. Recoil runs along
    // z, so z alone returns to 0.
    Tweens::Kill(body);
    body->SetLocalPosition(Vector3::FromXY(body->LocalPosition().XY()));
    RotateContainer().SetLocalRotation(Quaternion::Identity);
    // Also drops the rest of a salvo that is still firing.
    StopAllRoutines();
    PoolableObject::OnDespawn();
}

void Cannon::Attach(Transform& parent, Vector3 position, Vector3 rotation) {
    GetTransform().SetParent(parent, Keep::LocalPose);
    GetTransform().SetLocalPosition(position);
    GetTransform().SetLocalEulerAngles(rotation);
}

void Cannon::Update() {
    if (_reloadTimer) {
        // The timer does not restart by itself at its end; FireRoutine restarts it after the last
        // ball.
        _reloadTimer->Update(/*withReset=*/false);
    }
}

void Cannon::SetRangeMultiplier(float multiplier) {
    // Starts from the model's stat each time, so multipliers do not pile up: 1.5 and then 1 gives
    // the plain range.
    _range = _model->BaseStats().GetOr(WeaponStatType::Range) * multiplier;
}

float Cannon::ProjectileSpeed() const {
    return _model->BaseStats().GetOr(WeaponStatType::ProjectileSpeed);
}

bool Cannon::IsHighArc() const {
    return _model->GetBallisticMode() == BallisticMode::High;
}

float Cannon::FirePrediction() const {
    return _ownerEntity && _ownerEntity->Model() != nullptr ? _ownerEntity->Model()->firePrediction : 1.0f;
}

Transform& Cannon::RotateContainer() const {
    return _isOnBuilding && buildingRotateContainer ? *buildingRotateContainer : *rotateContainer;
}

Vector3 Cannon::FirePointPosition() const {
    return FirePoint().Position();
}

Vector3 Cannon::FireDirection() const {
    // The muzzle's pitch is dropped, so range and outboard speed are measured on the level.
    return FirePoint().Forward().Horizontal().Normalized();
}

// Turns the gun in proportion to its place along the hull. With a hull height of 10, a gun at z
// 2.5 is halfway to the end: 0.5 / 1.5 is a third, so a maxYaw of 15 gives -5 degrees, or 5 when
// inverted. Places beyond the ends count as the ends, and a hull without height gives no turn.
void Cannon::AimTowardsCenter(float maxYaw, const CapsuleCollider& hull, bool invert) {
    const float halfLength = hull.height * 0.5f;
    const float alongHull = hull.GetTransform().InverseTransformPoint(GetTransform().Position()).z;
    const float share = halfLength > 0.0f ? Math::Clamp(alongHull / halfLength, -1.0f, 1.0f) / SplayDivisor : 0.0f;
    const float yaw = share * (invert ? maxYaw : -maxYaw);
    // Built on the mounted rotation and not the current one, so that repeated calls do not add up.
    RotateContainer().SetLocalRotation(_baseRotation * Quaternion::AngleAxis(yaw, Vector3::Up));
}

Ref<Rigidbody> Cannon::TryGetTargetRigidbody(const Transform& target) const {
    if (_unitsRegistry == nullptr) {
        return target.GetComponent<Rigidbody>();
    }
    // With a registry, a target that is not a registered unit has no body here, and is aimed at as
    // if it stood still.
    const auto unit = _unitsRegistry->TryGetUnit(&target);
    return unit ? unit->GetRigidbody() : nullptr;
}

Vector3 Cannon::PredictPosition(const Transform& target, const Rigidbody& targetBody, float seconds) const {
    const auto player = _unitsRegistry != nullptr ? _unitsRegistry->Player() : nullptr;
    // The player's controller goes along only when the target is the player's own transform.
    const bool isPlayer = player && &player->GetTransform() == &target;
    return GetPredictedPosition(target.Position(), targetBody, seconds,
                                isPlayer ? _unitsRegistry->GetPlayerController() : nullptr, FirePrediction());
}

// Finds the meeting point by repetition: the flight time to the last point tells where the target
// will be, and that gives the next flight time. A target without a body, or with a kinematic or
// nearly resting one, is not led. The height offset serves the solver alone; callers add it to the
// result themselves.
Vector3 Cannon::GetAimPosition(const Transform& target) const {
    Vector3 point = target.Position();
    const auto targetBody = TryGetTargetRigidbody(target);
    if (!targetBody || targetBody->IsKinematic() || targetBody->LinearVelocity().SqrMagnitude() < MinLeadSqrSpeed) {
        return point;
    }
    for (int pass = 0; pass < AimPasses; ++pass) {
        const auto seconds = BallisticSolver::TryGetFlightTime(
            FirePoint(), point + TargetHeightOffset, ProjectileSpeed(), _gravityModifier, _model->GetBallisticMode());
        if (!seconds) {
            // Out of the solver's reach, the point found so far stands.
            break;
        }
        point = PredictPosition(target, *targetBody, *seconds);
    }
    return point;
}

Vector3 Cannon::GetTargetPos(const Transform& target, Vector3 shipVelocity) const {
    // Takes off the ship's velocity as one second of travel: a target at x 20 and a ship moving at
    // 4 along x give 16.
    return target.Position() + TargetHeightOffset - shipVelocity;
}

Vector3 Cannon::GetAimDirection(Vector3 shipVelocity) const {
    const Vector3 launch = FireDirection() * ProjectileSpeed();
    // Only the level part of the ship's motion is added, and the clamp keeps the ball from leaving
    // slower outboard than its own launch.
    return ClampOutwardVelocity(launch + shipVelocity.Horizontal(), launch);
}

std::optional<Vector3> Cannon::SolveVelocity(Vector3 point, float speed) const {
    return BallisticSolver::TryGetBallisticVelocity(FirePoint(), point, speed, Math::Infinity,
                                                    _model->GetBallisticMode(), _gravityModifier);
}

bool Cannon::CanReach(const Transform& target) const {
    // The range is checked for the Linear setting alone; under the others the solver decides, by
    // finding a velocity or not.
    return _gameSettings->mortarsType != MortarsType::Linear || IsTargetWithinRealRange(target);
}

bool Cannon::IsTargetWithinRealRange(const Transform& target) const {
    // Measured along the line of fire, not straight to the target: 30 ahead and 40 to the side
    // counts as 30, not 50. A target level with the muzzle or behind it is out of range.
    const float forwardDistance = Vector3::Dot(FireDirection(), target.Position() - FirePointPosition());
    return forwardDistance > 0.0f && forwardDistance <= _range;
}

// Solves a launch towards the aim point, adds the ship's velocity that the ball carries, and
// clamps the sum. Empty when the target is out of reach or the solver finds no arc. Without a
// rigidbody of its own the gun counts as standing still.
std::optional<Vector3> Cannon::TryGetFireVelocity(const Transform& target, Ref<Rigidbody> ownRigidbody) const {
    if (!CanReach(target)) {
        return std::nullopt;
    }
    const Vector3 shipVelocity = ownRigidbody ? ownRigidbody->LinearVelocity() : Vector3::Zero;
    // A high-arc gun under the Rounded setting aims at where the target is now, less the ship's
    // velocity; other shots lead the target.
    const bool isLobbedSalvo = IsHighArc() && _gameSettings->mortarsType == MortarsType::Rounded;
    const Vector3 aimPoint =
        isLobbedSalvo ? GetTargetPos(target, shipVelocity) : GetAimPosition(target) + TargetHeightOffset;
    auto launch = SolveVelocity(aimPoint, ProjectileSpeed());
    if (!launch) {
        return std::nullopt;
    }

    Vector3 compensation = CalculateShipVelocityCompensation(GetFlightTimes(aimPoint), shipVelocity);
    const auto targetBody = TryGetTargetRigidbody(target);
    // Only a target without a moving body has the ship's drift taken out of its aim point.
    if ((!targetBody || targetBody->IsKinematic()) && shipVelocity.SqrMagnitude() > MinSpeedThreshold) {
        CorrectForStaticTarget(target, aimPoint, shipVelocity, *launch, compensation);
    }
    return ClampOutwardVelocity(*launch + compensation, *launch);
}

// Moves the aim point back by the drift the ball will pick up, then solves again, as a new point
// changes the flight time. With a compensation of 4 along x and a flight of 2 seconds it aims 8
// short, and the drift makes up the rest. Launch and compensation are updated in place, and keep
// their last values when no flight time is found.
void Cannon::CorrectForStaticTarget(const Transform& target, Vector3 aimPoint, Vector3 shipVelocity, Vector3& launch,
                                    Vector3& compensation) const {
    for (int pass = 0; pass < AimPasses; ++pass) {
        const auto times = GetFlightTimes(aimPoint);
        if (!times) {
            return;
        }
        compensation = CalculateShipVelocityCompensation(times, shipVelocity);
        aimPoint = target.Position() + TargetHeightOffset - compensation * (IsHighArc() ? times->high : times->low);
        // A shifted point that cannot be solved leaves the former launch in use.
        launch = SolveVelocity(aimPoint, ProjectileSpeed()).value_or(launch);
    }
}

std::optional<float> Cannon::TryGetFlightTime(Vector3 point, BallisticMode mode) const {
    const auto solve =
        FirePrediction() > 0.0f ? BallisticSolver::TryGetFlightTime : BallisticSolver::TryGetFlightTimeOld;
    return solve(FirePoint(), point, ProjectileSpeed(), _gravityModifier, mode);
}

// Empty without a high arc. A missing low one is replaced by level flight: 60 units at speed 30
// give 2 seconds.
std::optional<Cannon::FlightTimes> Cannon::GetFlightTimes(Vector3 point) const {
    const auto high = TryGetFlightTime(point, BallisticMode::High);
    if (!high) {
        return std::nullopt;
    }
    // The floor keeps a projectile speed of 0 from dividing by zero.
    const float levelFlight =
        (point - FirePointPosition()).Horizontal().Magnitude() / std::max(ProjectileSpeed(), MinSpeedThreshold);
    return FlightTimes{*high, TryGetFlightTime(point, BallisticMode::Low).value_or(levelFlight)};
}

// With times of 1 second low and 4 high, a shell takes a quarter of the ship's velocity. Low-arc
// shots, and shells without times, take all of it.
Vector3 Cannon::CalculateShipVelocityCompensation(std::optional<FlightTimes> times, Vector3 shipVelocity) const {
    // A lobbed shell flies for longer, so it takes less of the ship's speed to drift as far as a ball would.
    return IsHighArc() && times && times->high > 0.0f ? shipVelocity * std::min(times->low / times->high, 1.0f)
                                                      : shipVelocity;
}

// Tops up the outboard part and leaves the rest alone. A launch of 20 on the level with 15 left
// outboard gains 5; with 25 outboard the shortfall is negative and nothing is added.
Vector3 Cannon::ClampOutwardVelocity(Vector3 worldVelocity, Vector3 launchVelocity) const {
    const Vector3 outward = FireDirection();
    const float shortfall =
        launchVelocity.Horizontal().Magnitude() * MinOutwardSpeedFraction - Vector3::Dot(outward, worldVelocity);
    return worldVelocity + outward * std::max(shortfall, 0.0f);
}

void Cannon::Fire(Vector3 velocity) {
    // A salvo still under way is cut off, so that two do not run on one gun.
    _fireRoutine.Stop();
    _fireRoutine = StartRoutine(FireRoutine(velocity));
}

Routine Cannon::FireRoutine(Vector3 velocity) {
    // Cleared before the first wait, so that the gun is not ready while its salvo runs.
    _isReady = false;
    MoveBarrel(-RecoilDistance, RecoilSeconds, Ease::OutCubic);
    // Taken once for the whole salvo: a damage boost that ends between two balls still counts for
    // the later ones.
    const CannonFireContext context = GetFireContext();
    for (int i = 0; i < _model->projectilesCount; ++i) {
        if (i > 0 && _model->delayBetweenProjectiles > 0.0f) {
            co_await Seconds(_model->delayBetweenProjectiles);
        }
        // Muzzles take turns: five balls from two muzzles use 0, 1, 0, 1, 0. There has to be at
        // least one muzzle.
        FireProjectile(*firePoints[i % firePoints.size()], velocity, context);
    }
    // Counted from the last ball: three balls 0.2 seconds apart with a cooldown of 4 make 4.4
    // seconds from shot to ready.
    _reloadTimer->Reset(_model->cooldown);
    OnStartReload.Raise(_model->cooldown);
}

void Cannon::FireProjectile(const Transform& muzzle, Vector3 velocity, const CannonFireContext& context) {
    // When the pool gives no ball, there is no muzzle effect either.
    if (LaunchBall(muzzle, velocity, context)) {
        PlayShotVisual(muzzle);
    }
}

bool Cannon::LaunchBall(const Transform& muzzle, Vector3 velocity, const CannonFireContext& context) {
    const auto ball = projectilesPool->GetFromPool<Projectiles::CannonBall>(_model->GetProjectileType());
    if (ball) {
        ball->Launch(muzzle.Position(), velocity, context);
    }
    return static_cast<bool>(ball);
}

void Cannon::PlayShotVisual(const Transform& muzzle) {
    if (_effectsSet != nullptr && _effects != nullptr) {
        _effects->PlayVisual(_effectsSet->shot, muzzle.Position(), muzzle.Rotation(), 1.0f, this);
    }
}

float Cannon::StatAtLevel(WeaponStatType stat) const {
    return _model->UpgradeConfig().GetStatValue(_model->BaseStats().GetOr(stat), _level, stat);
}

CannonFireContext Cannon::GetFireContext() const {
    // Scales hull, crew and fire damage alike, but not for the player's guns or in the tutorial.
    const float factor = _isPlayer || Game::SessionContext::IsTutorial() ? 1.0f : _gameSettings->enemyDamageMultiplier;
    CannonFireContext context{.gravityModifier = _gravityModifier,
                              .projectileScale = _model->projectileScale,
                              .damage = StatAtLevel(WeaponStatType::Damage) * factor,
                              .crewDamage = StatAtLevel(WeaponStatType::CrewDamage) * factor,
                              .originHurtbox = _originHurtbox,
                              .isPlayer = _isPlayer,
                              .ownerEntity = _ownerEntity,
                              .aoeRadius = _model->AoeRadius(),
                              .aoeForce = _model->AoeForce(),
                              .effects = _effectsSet};
    // The base stat decides, so upgrades alone do not give a gun fire damage.
    if (_model->BaseStats().GetOr(WeaponStatType::FireDamage) > 0.0f) {
        context.fireDamage = StatAtLevel(WeaponStatType::FireDamage) * factor;
    }
    const auto* const boost =
        _statusEffectsController ? _statusEffectsController->TryGetEffect<StatusEffects::DamageBoostEffect>() : nullptr;
    if (boost != nullptr && boost->Multiplier() > 0.0f) {
        // Applies to the main damage only: 10 with an enemy factor of 0.5 and a boost of 1.5 makes
        // 7.5, while crew and fire damage stay as they were.
        context.damage *= boost->Multiplier();
    }
    return context;
}

void Cannon::HandleReloadElapsed() {
    MoveBarrel(0.0f, RunOutSeconds, Ease::InOutQuad);
    BecomeReady();
}

// Cuts short both salvo and reload. The timer is absent before the first Init, hence the check.
void Cannon::ForceReady() {
    _fireRoutine.Stop();
    if (_reloadTimer) {
        _reloadTimer->Stop();
    }
    MoveBarrel(0.0f, ForcedRunOutSeconds, Ease::InOutQuad);
    // A gun that was ready already does not announce it a second time.
    if (!_isReady) {
        BecomeReady();
    }
}

void Cannon::BecomeReady() {
    // Set before the event, so that a listener who asks finds the gun ready.
    _isReady = true;
    OnReloaded.Raise(*this);
}

void Cannon::MoveBarrel(float z, float seconds, Ease ease) {
    Tweens::Kill(body); // A gun fired as it runs out would otherwise finish that, and lose its recoil.
    Tweens::LocalMoveZ(body, z, seconds).SetEase(ease);
}

} // namespace Corvane::Weapon
