/*
 * Takes a pooled whirlpool through opening, activity and closing, and drags the ships it catches
 * to its centre. OnSpawn starts a tween that ends in Activate, which turns on the trigger and
 * blocks navigation cells; OnTriggerEnter then ties ships to the centre with spring joints.
 * FixedUpdate moves the held ships, while Update hurts them and runs down the lifetime until Close
 * shrinks the whirlpool and FinishClosing lets go. Ships leave _affectedShips by way of Release,
 * which destroys the joint and gives back the controls.
 */
#include "Scripts/Game/Whirlpool/Whirlpool.h"

#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Physics/SpringJoint.h"
#include "Engine/Scene/Time.h"
#include "Engine/Tween/Tweens.h"
#include "Scripts/Navigation/Grid/NavigationGrid.h"
#include "Scripts/Ship/Components/ShipMovementComponent.h"
#include "Scripts/Ship/ShipController.h"
#include "Scripts/Units/Enemies/Components/EnemyFireComponent.h"
#include "Scripts/Units/Enemies/EnemyController.h"
#include "Scripts/Units/Player/PlayerController.h"

namespace Corvane::Game::Whirlpool {

using namespace Engine;
using Units::UnitEntity;

namespace {

constexpr float CenterRadius = 0.1f;
constexpr float FirstGrip = 0.3f; ///< The share of its forces that a ship feels when it is caught.
constexpr float InwardDampingShare = 0.1f;
constexpr float AlignmentSeconds = 0.8f;
constexpr float SpinResponse = 25.0f; ///< Of the shortfall in a ship's rate of turn, made good per second.

/// 0..1; a span of nothing is over at once.
float Progress(float elapsed, float span) {
    return span > 0.0f ? Math::Clamp01(elapsed / span) : 1.0f;
}

/// A ship that has gone back to its pool is lost too: its next life must not begin on the rope.
bool IsAfloat(Ref<UnitEntity> unit) {
    return unit && !unit->IsDead() && unit->GetGameObject().IsActiveInHierarchy();
}

Ref<Rigidbody> BodyOf(const Interfaces::IShipUnit& unit) {
    const auto ship = unit.ShipInstance();
    if (!ship) {
        return nullptr;
    }
    return ship->root ? ship->root : ship->body;
}

void LetDrift(const UnitEntity& unit) {
    if (const auto movement = unit.GetComponentInParent<Ship::Components::ShipMovementComponent>()) {
        movement->sideVelocityRemovalFactor = 0.0f;
    }
}

void SetHelmAndGunsEnabled(const UnitEntity& unit, bool isEnabled) {
    if (const auto player = unit.GetComponentInParent<Units::Player::PlayerController>()) {
        player->SetInputEnabled(isEnabled);
    } else if (const auto enemy = unit.GetComponentInParent<Units::Enemies::EnemyController>()) {
        // A boardable enemy stays stopped, with its guns off, when it is let go.
        if (isEnabled && enemy->unitEntity->IsBoardable()) {
            return;
        }
        isEnabled ? enemy->StartMovement() : enemy->StopMovement();
        enemy->fireComponent->SetEnabled(isEnabled);
    }
}

// The joint and the unit are checked apart, since either may be gone without the other. A dead or
// pooled unit gets no controls back.
void Release(Ref<UnitEntity> unit, Ref<SpringJoint> joint) {
    if (joint) {
        joint->SetConnectedBody(nullptr);
        joint->DestroyComponent();
    }
    if (IsAfloat(unit)) {
        SetHelmAndGunsEnabled(*unit, true);
    }
}

void SpinTowards(Rigidbody& body, float degreesPerSecond) {
    // As an acceleration, so that a light hull answers like a heavy one: a torque that a heavy hull needs would spin
    // a light one past the rate, ever further each step.
    const float shortfall = degreesPerSecond * Math::Deg2Rad - body.AngularVelocity().y;
    // A ship that is 1 radian per second short is given 25 per second squared, which makes good
    // half the gap in a step of 0.02 seconds.
    body.AddTorque(Vector3::Up * (shortfall * SpinResponse), ForceMode::Acceleration);
}

/// The most cells that the colliders can cover at their full size, wherever they stand: one more each way than their
/// bounds span, for where those fall across the cells' edges.
size_t MostCellsUnder(const Navigation::Grid::NavigationGrid& grid, std::span<const Ref<Collider>> colliders) {
    size_t cells = 0;
    for (const Ref<Collider>& collider : colliders) {
        const Bounds bounds = collider->WorldBounds();
        const Vector2Int span = grid.WorldToGrid(bounds.max) - grid.WorldToGrid(bounds.min);
        // Corners in columns 2 and 5 differ by 3 but cover 4 columns, and a shift across an edge
        // makes it 5, hence the 2.
        cells += static_cast<size_t>(std::max(span.x + 2, 0)) * static_cast<size_t>(std::max(span.y + 2, 0));
    }
    return cells;
}

} // namespace

void Whirlpool::Construct(Navigation::Grid::NavigationGrid* grid) {
    _grid = grid;
    // First when the scene is built, at its full size; a later take finds the room already made.
    if (_grid) {
        _occupiedCells.reserve(MostCellsUnder(*_grid, gridColliders));
    }
}

void Whirlpool::OnSpawn() {
    PoolableObject::OnSpawn();
    GetTransform().SetLocalScale(Vector3::Zero);
    _isClosing = false;
    _isActive = false;
    _currentLifetime = defaultLifetime;
    triggerCollider->SetEnabled(false);
    // Bound to the transform, so that killing the transform's tweens also calls off a pending
    // Activate.
    Tweens::Sequence(GetTransform())
        .Append(Tweens::Scale(GetTransform(), _startScale, appearanceDuration).SetEase(Ease::OutBack))
        .AppendInterval(activationDelay)
        .OnComplete({this, &Whirlpool::Activate});
}

// May come at any stage. After a full closing both releases find their lists empty.
void Whirlpool::OnDespawn() {
    Tweens::Kill(GetTransform());
    ReleaseCells();
    ReleaseAllShips();
    PoolableObject::OnDespawn();
}

void Whirlpool::Close() {
    // Update calls this in each frame from the end of the lifetime until the shrinking is done,
    // and only the first call may start the tween.
    if (std::exchange(_isClosing, true)) {
        return;
    }
    // No more ships are caught, but _isActive stays set, so those already held are dragged and
    // hurt until FinishClosing.
    triggerCollider->SetEnabled(false);
    ReleaseCells();
    Tweens::Kill(GetTransform()); // It may still be opening.
    Tweens::Scale(GetTransform(), 0.0f, disappearanceDuration)
        .SetEase(Ease::InBack)
        .OnComplete({this, &Whirlpool::FinishClosing});
}

void Whirlpool::Update() {
    if (!_isActive) {
        return;
    }
    _currentLifetime -= Time::DeltaTime();
    // Has to come before Hurt, which uses the unit without a check.
    ReleaseLostShips();
    for (AffectedShipData& ship : _affectedShips) {
        Hurt(ship);
    }
    if (_currentLifetime <= 0.0f) {
        Close();
    }
}

void Whirlpool::FixedUpdate() {
    if (!_isActive) {
        return;
    }
    // The forces fade as the whirlpool shrinks: at half its size they are halved. InBack first
    // swells it beyond full size, where the clamp keeps this at 1.
    const float strength = Progress(GetTransform().LocalScale().x, _startScale.x);
    for (AffectedShipData& ship : _affectedShips) {
        // Checked again here, since a ship may have been lost since the last Update.
        if (const auto body = IsAfloat(ship.unit) && ship.joint ? ship.joint->ConnectedBody() : nullptr) {
            LetDrift(*ship.unit);
            ReelIn(ship, *body, strength);
            Swirl(ship, *body, strength);
        }
    }
}

void Whirlpool::OnTriggerEnter(Collider& other) {
    const auto unit = other.GetComponentInParent<UnitEntity>();
    const auto* const ship = dynamic_cast<const Interfaces::IShipUnit*>(unit.Get());
    // A collider without a unit gives a null ship, so the unit is not touched. Holds keeps a ship
    // with several colliders from being caught twice.
    if (!_isActive || ship == nullptr || unit->IsDead() || Holds(*unit)) {
        return;
    }
    // A catch can shorten the remaining life but not extend it: with an activationLifetime of 8,
    // 20 seconds become 8, and 5 stay 5.
    _currentLifetime = std::min(_currentLifetime, activationLifetime);
    if (const auto body = BodyOf(*ship)) {
        Catch(*unit, *body);
    }
}

void Whirlpool::OnDestroy() {
    Tweens::Kill(GetTransform());
}

void Whirlpool::Activate() {
    _isActive = true;
    triggerCollider->SetEnabled(true);
    BlockCells();
}

void Whirlpool::FinishClosing() {
    _isActive = false;
    ReleaseAllShips();
    GetGameObject().SetActive(false);
}

void Whirlpool::BlockCells() {
    if (!_grid || gridColliders.empty()) {
        return;
    }
    _grid->GetOccupiedCellsByRaycast(gridColliders, _occupiedCells);
    for (const Vector2Int cell : _occupiedCells) {
        _grid->TrySetItem(cell, this);
    }
}

// Goes by the list that BlockCells filled and not by the colliders, which shrink with the
// whirlpool. Clearing the list keeps the room reserved in Construct.
void Whirlpool::ReleaseCells() {
    if (_grid) {
        for (const Vector2Int cell : _occupiedCells) {
            _grid->Clear(cell, this);
        }
    }
    _occupiedCells.clear();
}

bool Whirlpool::Holds(const UnitEntity& unit) const {
    return std::ranges::any_of(_affectedShips,
                               [&unit](const AffectedShipData& ship) { return ship.unit.Get() == &unit; });
}

void Whirlpool::Catch(UnitEntity& unit, Rigidbody& body) {
    auto& joint = centerRigidbody->GetGameObject().AddComponent<SpringJoint>();
    joint.SetConnectedBody(body);
    // The spring takes the multiplier squared and the damper takes it once, so that a multiplier
    // of 2 plays the same motion at twice the speed. ReelIn sets both anew at each step.
    joint.spring = pullForce * flowSpeedMultiplier * flowSpeedMultiplier;
    joint.damper = damper * flowSpeedMultiplier;
    // The rope starts at the ship's present distance, so it is not yet taut and the catch gives no
    // jerk.
    joint.maxDistance = Vector3::Distance(body.Position(), GetTransform().Position());
    _affectedShips.push_back({.unit = unit, .joint = joint, .startDistance = joint.maxDistance});
    LetDrift(unit);
    SetHelmAndGunsEnabled(unit, false);
}

void Whirlpool::Hurt(AffectedShipData& ship) {
    ship.damageTickTimer += Time::DeltaTime();
    // Only whole ticks are paid out, and the rest stays in the timer. With an interval of 0.5, a
    // timer of 1.2 gives 1 second of damage and keeps 0.2. The interval must be above 0.
    const float dueSeconds = std::floor(ship.damageTickTimer / damageTickInterval) * damageTickInterval;
    if (dueSeconds > 0.0f) {
        ship.damageTickTimer -= dueSeconds;
        ship.unit->GetDamage(*this, dueSeconds * damagePerSecond);
    }
}

void Whirlpool::ReleaseLostShips() {
    const auto isLost = [](const AffectedShipData& ship) { return !IsAfloat(ship.unit); };
    for (const AffectedShipData& ship : _affectedShips) {
        if (isLost(ship)) {
            Release(ship.unit, ship.joint);
        }
    }
    // Erased after the release, which still needs the joint in the entry.
    std::erase_if(_affectedShips, isLost);
}

void Whirlpool::ReleaseAllShips() {
    for (const AffectedShipData& ship : _affectedShips) {
        Release(ship.unit, ship.joint);
    }
    _affectedShips.clear();
}

void Whirlpool::ReelIn(AffectedShipData& ship, Rigidbody& body, float strength) const {
    const float tempo = flowSpeedMultiplier;
    if (const Vector3 velocity = body.LinearVelocity(); velocity.Magnitude() > tempo * maxSwirlSpeed) {
        body.SetLinearVelocity(velocity.Normalized() * (tempo * maxSwirlSpeed));
    }
    // Counted in the whirlpool's own tempo: at a multiplier of 2, a pullDuration of 6 is over in 3
    // seconds.
    ship.elapsedTime += Time::FixedDeltaTime * tempo;
    ship.joint->spring = strength * tempo * tempo * pullForce;
    ship.joint->damper = strength * tempo * damper;
    // The rope shortens evenly to nothing: from 12, it is 9 after a quarter of the pull.
    ship.joint->maxDistance = ship.startDistance * (1.0f - PullProgress(ship));
}

void Whirlpool::Swirl(const AffectedShipData& ship, Rigidbody& body, float strength) const {
    const float tempo = flowSpeedMultiplier;
    const Vector3 offset = (body.Position() - GetTransform().Position()).Horizontal();
    // This close in, the direction outward says little, so the ship is just spun on the spot.
    if (offset.Magnitude() <= CenterRadius) {
        SpinTowards(body, strength * tempo * centerSpinSpeed);
        return;
    }
    const Vector3 outward = offset.Normalized();
    const Vector3 flow{-outward.z, 0.0f, outward.x}; // Anticlockwise, seen from above.
    // Halfway through the pull the grip is 0.65 of its full value.
    const float grip = strength * tempo * Math::Lerp(FirstGrip, 1.0f, PullProgress(ship));
    const float outwardSpeed = Vector3::Dot(body.LinearVelocity(), outward);
    // Moving out is braked in full and moving in at a tenth. With a radialDamping of 2, 3 outward
    // gives 6 inward, and 3 inward gives 0.6 outward.
    const float braking = outwardSpeed * radialDamping * (outwardSpeed > 0.0f ? 1.0f : InwardDampingShare);
    body.AddForce(flow * (grip * swirlForce) - outward * (grip * tempo * extraPullForce + braking),
                  ForceMode::Acceleration);

    const float heading = (body.Rotation() * Vector3::Forward).Yaw();
    // An inwardSteer of 0 points the bow along the flow, and 1 at the centre. DeltaAngle takes the
    // short way round, so from 350 to 10 is a turn of 20.
    const float turn = Math::DeltaAngle(heading, Vector3::Lerp(flow, -outward, inwardSteer).Yaw());
    SpinTowards(body, tempo * alignmentSpeed * turn * Progress(ship.elapsedTime, AlignmentSeconds / tempo));
}

float Whirlpool::PullProgress(const AffectedShipData& ship) const {
    return Progress(ship.elapsedTime, pullDuration);
}

} // namespace Corvane::Game::Whirlpool
