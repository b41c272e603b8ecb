/*
 * Runs an attack as a cycle of phases, stepped by OnLogic: approach, charge, pause after a hit,
 * retreat, approach again. The update methods move it on by distance, angle and time, while the
 * ram event can break in on an approach or a charge. SetPhase sets movement multipliers that
 * outlive the phase, so OnExit puts them back to 1.
 */
#include "Scripts/Units/Enemies/FSM/States/RamState.h"

#include "Engine/Physics/Rigidbody.h"
#include "Engine/Scene/Time.h"
#include "Scripts/Ship/Components/Ram.h"
#include "Scripts/Ship/Components/ShipMovementComponent.h"
#include "Scripts/Ship/ShipController.h"

namespace Corvane::Units::Enemies::FSM::States {

using namespace Engine;

namespace {

constexpr float MaxChargeDuration = 3.0f; ///< Seconds.
constexpr float ChargeStartAngleThreshold = 15.0f;
constexpr float ChargeSpeedMultiplier = 3.5f;
constexpr float ChargeKick = 18.0f; ///< The speed that a charge adds at once.
constexpr float RetreatOvershoot = 1.2f;
constexpr float AlignmentThreshold = 0.2f; ///< Of a dot product, beyond which a ship is ahead or astern.
constexpr float FallbackHalfLength = 8.0f; ///< Of a target that is no ship.

// The lead on a moving target. A charge that is still slow reckons with the speed it is about to have.
constexpr float MinLeadSpeed = 10.0f;
constexpr float AssumedLeadSpeed = 25.0f;
constexpr float MaxLeadTime = 1.2f;

} // namespace

void RamState::OnEnter() {
    BaseEnemyState::OnEnter();
    _currentPhase = Phase::Ramming;
    _repathTimer = 0.0f;
    _self->ShipInstance()->ram->OnRam.Add(this, &RamState::HandleRam);
    if (const Ref<Transform> target = Target()) {
        _agent->SetDestination(target->Position());
    }
}

void RamState::OnLogic() {
    BaseEnemyState::OnLogic();
    if (!Target()) {
        return;
    }
    switch (_currentPhase) {
    case Phase::Ramming:
        return UpdateRammingLogic();
    case Phase::Charging:
        return UpdateChargingLogic();
    case Phase::Stopped:
        return UpdateStoppedLogic();
    case Phase::Retreating:
        return UpdateRetreatingLogic();
    }
}

void RamState::OnExit() {
    BaseEnemyState::OnExit();
    _self->ShipInstance()->ram->OnRam.Remove(this, &RamState::HandleRam);
    SetPhase(Phase::Ramming, 1.0f, 1.0f);
    _input->SetIgnoreWindLimit(false);
}

void RamState::UpdateRammingLogic() {
    const Vector3 aim = GetBestTargetPoint();
    // Far off, the agent's path steers the ship. Inside the direct distance the agent is not
    // updated, and the ship steers at the predicted point itself.
    const bool steersStraight = IsWithin(aim, _behaviorModel->directRamChargeDistance);
    _input->SetIgnoreWindLimit(steersStraight);
    if (!steersStraight) {
        _agent->Update();
        _repathTimer += Time::FixedDeltaTime;
        if (_repathTimer >= _behaviorModel->ramRepathInterval) {
            _agent->SetDestination(aim);
            _repathTimer = 0.0f;
        }
        return;
    }

    const Vector3 direction = (GetPredictedSteeringTarget(aim, false) - Position()).Normalized();
    const bool isLinedUp = Vector3::Angle(direction, Forward()) <= ChargeStartAngleThreshold;
    // Not lined up and already too near to turn, the ship makes room first. In the remaining
    // cases, such as lined up but not yet near enough, it goes on steering.
    if (isLinedUp && IsWithin(aim, _behaviorModel->ramChargeTriggerDistance)) {
        StartCharge();
    } else if (!isLinedUp && IsWithin(aim, _behaviorModel->ramAbortDistance)) {
        StartRetreat();
    } else {
        _input->SetDesiredDirection(direction);
    }
}

void RamState::UpdateChargingLogic() {
    const Vector3 aim = GetBestTargetPoint();
    _input->SetDesiredDirection((GetPredictedSteeringTarget(aim, true) - Position()).Normalized());
    const bool hasPassed = Vector3::Dot(Forward(), aim - Position()) < 0.0f;
    if (hasPassed || Time::GameTime() - _phaseStartTime > MaxChargeDuration) {
        StartRetreat();
    }
}

void RamState::UpdateStoppedLogic() {
    if (Time::GameTime() - _phaseStartTime >= _behaviorModel->ramRepathInterval) {
        StartRetreat();
    }
}

void RamState::UpdateRetreatingLogic() {
    _agent->Update();
    if (!IsWithin(Target()->Position(), _behaviorModel->minRamRetreatDistance) || _agent->IsPathFinished()) {
        _currentPhase = Phase::Ramming;
        // A full timer makes the first long-range step of the approach plan a path to the target,
        // instead of following the escape route for another interval.
        _repathTimer = _behaviorModel->ramRepathInterval;
    }
}

void RamState::StartCharge() {
    SetPhase(Phase::Charging, ChargeSpeedMultiplier, _behaviorModel->ramChargeAngularSpeedMultiplier);
    _input->SetIgnoreWindLimit(true);
    Rigidbody& body = *_self->GetRigidbody();
    // An impulse of speed times mass changes the velocity by that speed: 18 units per second,
    // whatever the ship weighs.
    body.AddForce(Forward() * ChargeKick * body.mass, ForceMode::Impulse);
}

void RamState::StartStopped() {
    SetPhase(Phase::Stopped, 0.0f, 0.0f);
    _input->ToggleInput(false);
    _agent->Dispose();
}

void RamState::StartRetreat() {
    SetPhase(Phase::Retreating, 1.0f, 1.0f);
    _input->ToggleInput(true);
    _input->SetIgnoreWindLimit(false);
    // The destination lies beyond the distance that ends the retreat: with a minimum of 50 it is
    // asked for at 60, so the ship can cross 50 while still under way. This needs a target, which
    // OnLogic has checked for the callers.
    _agent->SetEscapeDestination(*Target(), _behaviorModel->minRamRetreatDistance * RetreatOvershoot);
}

void RamState::HandleRam() {
    // Hits during the pause or the retreat are ignored, so contact that goes on cannot restart the
    // pause.
    if (_currentPhase == Phase::Ramming || _currentPhase == Phase::Charging) {
        StartStopped();
    }
}

void RamState::SetPhase(Phase phase, float speedMultiplier, float angularSpeedMultiplier) {
    _currentPhase = phase;
    _phaseStartTime = Time::GameTime();
    _self->movementComponent->speedMultiplier = speedMultiplier;
    _self->movementComponent->angularSpeedMultiplier = angularSpeedMultiplier;
}

Vector3 RamState::GetBestTargetPoint() const {
    const Transform& target = *Target();
    const float ahead = Vector3::Dot((Position() - target.Position()).Normalized(), target.Forward());
    const float sameWay = Vector3::Dot(Forward(), target.Forward());
    // Astern of the target or sailing its way, the ship aims at the stern; ahead and meeting it,
    // at the bow; otherwise at the middle. With ahead at 0.5 and sameWay at 0.9, this first test
    // wins and the stern is chosen.
    if (ahead < -AlignmentThreshold || sameWay > AlignmentThreshold) {
        return target.Position() - target.Forward() * GetTargetHalfLength();
    }
    if (ahead > AlignmentThreshold && sameWay < -AlignmentThreshold) {
        return target.Position() + target.Forward() * GetTargetHalfLength();
    }
    return target.Position();
}

float RamState::GetTargetHalfLength() const {
    const auto ship = TargetHealthObject().As<ShipUnitEntity>();
    return ship ? ship->GetShipLength() * 0.5f : FallbackHalfLength;
}

Vector3 RamState::GetPredictedSteeringTarget(Vector3 point, bool isCharging) const {
    const auto ship = TargetHealthObject().As<ShipUnitEntity>();
    if (!ship || !ship->ShipInstance() || !ship->ShipInstance()->root) {
        return point;
    }
    // An approach adds the kick that it has yet to get; a charge already has it in its velocity.
    // At 5 units per second and 46 units away, an approach reckons with 23 and gets 2 seconds, cut
    // to 1.2, so a target moving at 10 is led by 12 units.
    const float speed = _self->GetRigidbody()->LinearVelocity().Magnitude() + (isCharging ? 0.0f : ChargeKick);
    const float leadTime = Vector3::Distance(point, Position()) / (speed < MinLeadSpeed ? AssumedLeadSpeed : speed);
    return point + ship->ShipInstance()->root->LinearVelocity() * std::min(leadTime, MaxLeadTime);
}

} // namespace Corvane::Units::Enemies::FSM::States
