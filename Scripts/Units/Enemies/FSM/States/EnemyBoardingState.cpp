/*
 * Boards in phases: approach a berth beside the target, throw a rope, shorten it, then match the
 * target's motion. The physics step drives all of them but the pull, which a tween carries out and
 * ends by itself. Whatever breaks the boarding off goes through one cancelling method that returns
 * to the first phase, and every phase change tells the blackboard whether the ship is attached.
 */
#include "Scripts/Units/Enemies/FSM/States/EnemyBoardingState.h"

#include "Engine/Physics/Rigidbody.h"
#include "Engine/Physics/SpringJoint.h"
#include "Engine/Scene/Random.h"
#include "Engine/Scene/Time.h"
#include "Engine/Tween/Tweens.h"
#include "Scripts/Ship/ShipController.h"

namespace Corvane::Units::Enemies::FSM::States {

using namespace Engine;

namespace {

// Seconds.
constexpr float RepathInterval = 0.5f;
constexpr float RopeWaitDuration = 0.5f;
constexpr float RopePullDuration = 1.0f;

// For a target 50 long the berth lies up to 10 ahead or astern of its middle.
constexpr float BerthSpread = 0.2f;    ///< Of the target's length, ahead or astern of its middle.
// With a step of 0.02 seconds the ship makes 0.06 of the remaining turn each step, so it slows as
// it comes into line.
constexpr float DriveTurnRate = 3.0f;  ///< Per second.
constexpr float TurnMatchRate = 60.0f; ///< Per second.

// The rope as it is thrown, and once it is made fast.
constexpr float ThrownSpring = 8000.0f;
constexpr float ThrownDamper = 1500.0f;
constexpr float FastSpring = 60000.0f;
constexpr float FastDamper = 6000.0f;

} // namespace

void EnemyBoardingState::OnEnter() {
    BaseEnemyState::OnEnter();
    // Clears the berth, rope and flag of an earlier boarding before the first step.
    CancelBoarding();
    _repathTimer = 0.0f;
}

void EnemyBoardingState::OnLogic() {
    BaseEnemyState::OnLogic();
    const auto target = TargetHealthObject().As<ShipUnitEntity>();
    // Checked in every phase, so a target lost or sunk also casts off a ship that is already
    // attached.
    if (!target || target->IsDead()) {
        CancelBoarding();
        return;
    }

    Rigidbody& targetRb = *target->ShipInstance()->root;
    switch (_phase) {
    case Phase::Approaching:
        // Sternway is stopped only before the pull; from then on the rope may have to haul the
        // ship backwards.
        StopSternway();
        return Approach(*target, targetRb);
    case Phase::WaitingWithRope:
        StopSternway();
        // The two widths together are the length the rope is pulled in to: 8 and 12 give 20.
        return WaitWithRope(_self->unitEntity->GetShipWidth() + target->GetShipWidth());
    // The tween shortens the rope and moves on to the next phase when it completes.
    case Phase::Pulling:
        return;
    case Phase::Attached:
        return MatchMotion(targetRb);
    }
}

void EnemyBoardingState::OnExit() {
    CancelBoarding();
    BaseEnemyState::OnExit();
}

void EnemyBoardingState::Approach(const ShipUnitEntity& target, Rigidbody& targetRb) {
    // Drawn once and kept until the boarding is cancelled; a new draw each step would send the
    // ship from side to side.
    if (!_berth) {
        _berth = {Random::Value() > 0.5f ? 1.0f : -1.0f,
                  Random::Range(-BerthSpread, BerthSpread) * target.GetShipLength()};
    }
    const Transform& hull = target.GetTransform();
    // With widths of 8 for itself and 12 for the target the berth is 28 from the target's middle,
    // so there is still a gap for the rope to close.
    const float abeam = 2.0f * _self->unitEntity->GetShipWidth() + target.GetShipWidth();
    const Vector3 sidePoint = hull.Position() + hull.Right() * abeam * _berth->sideDir;
    const Vector3 boardingPoint = sidePoint + hull.Forward() * _berth->zOffset;

    // The long approach aims abeam of the target's middle. The offset along the hull counts only
    // once the ship is close enough to steer without a path.
    if (!IsWithin(sidePoint, _behaviorModel->boardingDriveDistance)) {
        SailTo(sidePoint);
    } else if (!IsWithin(boardingPoint, _behaviorModel->boardingAttachmentDistance)) {
        DriveTo(boardingPoint);
    } else {
        _input->SetDesiredDirection(Vector3::Zero);
        // Kept for the end of the pull, where the tween's callback is not given the target.
        _cachedPlayerWidth = target.GetShipWidth();
        SetPhase(Phase::WaitingWithRope);
        CreateSpringJoint(targetRb);
    }
}

void EnemyBoardingState::SailTo(Vector3 point) {
    _input->ToggleInput(true);
    // The point moves with the target, so the path is planned afresh every half second while this
    // method is in use.
    _agent->Update();
    _repathTimer += Time::FixedDeltaTime;
    if (_repathTimer >= RepathInterval) {
        _agent->SetDestination(point);
        _repathTimer = 0.0f;
    }
}

void EnemyBoardingState::DriveTo(Vector3 point) {
    const Vector3 direction = (point - Position()).Normalized();
    _input->ToggleInput(true);
    // With the point astern the ship gets no course and only turns, instead of sailing away from
    // it while coming round.
    _input->SetDesiredDirection(Vector3::Dot(Forward(), direction) < 0.0f ? Vector3::Zero : direction);
    Rigidbody& body = *_self->GetRigidbody();
    // Levelled, so that a point higher or lower than the ship does not tilt the hull.
    body.MoveRotation(Quaternion::Slerp(body.Rotation(), Quaternion::LookRotation(direction.Horizontal()),
                                        DriveTurnRate * Time::FixedDeltaTime));
}

void EnemyBoardingState::StopSternway() {
    Rigidbody& body = *_self->GetRigidbody();
    const float headway = Vector3::Dot(body.LinearVelocity(), Forward());
    if (headway < 0.0f) {
        // At a headway of -2 this adds 2 forwards and leaves none; drift to the side is kept.
        body.SetLinearVelocity(body.LinearVelocity() - Forward() * headway);
    }
}

void EnemyBoardingState::WaitWithRope(float hullDist) {
    _input->SetDesiredDirection(Vector3::Zero);
    _phaseTimer += Time::FixedDeltaTime;
    if (_phaseTimer >= RopeWaitDuration) {
        StartPulling(hullDist);
    }
}

void EnemyBoardingState::MatchMotion(const Rigidbody& targetRb) {
    Rigidbody& body = *_self->GetRigidbody();
    // Applied as an acceleration, the push does not depend on the ship's mass. It grows with the
    // difference and is nothing once both turn alike: 0.1 apart gives 6.
    body.AddTorque((targetRb.AngularVelocity() - body.AngularVelocity()) * TurnMatchRate, ForceMode::Acceleration);
    body.AddForce((targetRb.LinearVelocity() - body.LinearVelocity()) * _behaviorModel->boardingTowResistance,
                  ForceMode::Acceleration);
}

void EnemyBoardingState::CreateSpringJoint(Rigidbody& targetRb) {
    const Rigidbody& body = *_self->GetRigidbody();
    auto& rope = body.GetGameObject().AddComponent<SpringJoint>();
    rope.spring = ThrownSpring;
    rope.damper = ThrownDamper;
    // The rope starts at the present distance, so it does not pull until it is shortened.
    rope.maxDistance = Vector3::Distance(body.Position(), targetRb.Position());
    // The target's side of the joint gives no way, so the rope moves the boarder and does not drag
    // the target.
    rope.connectedMassScale = 0.0f;
    rope.SetConnectedBody(targetRb);
    _springJoint = rope;
}

void EnemyBoardingState::StartPulling(float hullDist) {
    SetPhase(Phase::Pulling);
    // A boarding by the player takes away every joint of both ships, this one included.
    const auto setLength = [this](float length) {
        if (_springJoint) {
            _springJoint->maxDistance = length;
        }
    };
    // If the joint is already gone, the tween runs from the final length to itself, and the phase
    // still ends after its second.
    _pull = Tweens::Between(this, _springJoint ? _springJoint->maxDistance : hullDist, hullDist, RopePullDuration,
                            setLength)
                .SetEase(Ease::OutCubic)
                .OnComplete({this, &EnemyBoardingState::FinishPulling});
}

void EnemyBoardingState::FinishPulling() {
    if (_springJoint) {
        // The lasting length comes from the target's width alone: a width of 12 and a multiplier
        // of 1.5 give 18.
        _springJoint->maxDistance = _cachedPlayerWidth * _behaviorModel->boardingRopeLengthMultiplier;
        // Stiffened only after hauling in; at this strength a rope still far too long for its
        // limit would pull with over seven times the force.
        _springJoint->spring = FastSpring;
        _springJoint->damper = FastDamper;
    }
    SetPhase(Phase::Attached);
}

void EnemyBoardingState::CancelBoarding() {
    // The pull dies first, as its completion would set the attached phase after the boarding was
    // called off.
    _pull.Kill();
    _berth.reset();
    SetPhase(Phase::Approaching);
    DestroySpringJoint();
}

void EnemyBoardingState::DestroySpringJoint() {
    if (_springJoint) {
        // The reference is emptied as the joint goes, so a second cancelling finds nothing to
        // destroy.
        std::exchange(_springJoint, nullptr)->DestroyComponent();
    }
}

void EnemyBoardingState::SetPhase(Phase phase) {
    _phase = phase;
    _phaseTimer = 0.0f;
    // Written at each change of phase, so the flag cannot stay true after a cancelled boarding.
    _blackboard->SetValue<bool>(EnemyKeys::IS_BOARDING_ATTACHED, phase == Phase::Attached);
}

} // namespace Corvane::Units::Enemies::FSM::States
