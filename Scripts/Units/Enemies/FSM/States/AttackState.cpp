/*
 * Each physics step picks the side to fight on, sets a point near the target to make for, and
 * hands the helm a smoothed course before trying a shot. The side comes first, because both the
 * point and the course are worked out from it. The smoothed values and the side lock carry over
 * between steps and are cleared on entry, so a new fight does not inherit an old one's side or
 * heading.
 */
#include "Scripts/Units/Enemies/FSM/States/AttackState.h"

#include "Engine/Scene/Time.h"
#include "Scripts/Units/Enemies/Components/EnemyFireComponent.h"

namespace Corvane::Units::Enemies::FSM::States {

using namespace Engine;
using Ship::ShipSideType;

namespace {

// With a fire radius of 100 the attack point lies 80 from the target, which leaves 20 in hand when
// either ship moves.
constexpr float AttackRangeShare = 0.8f;
// The square of 40 units, as it is compared with a squared distance.
constexpr float RepathDistanceSqr = 1600.0f;
constexpr float BroadsideBlendDistance = 40.0f;
constexpr float SideSwitchDeadzone = 0.15f;
constexpr float DirectionSmoothDegreesPerSecond = 90.0f;
constexpr float RightDotSmoothSpeed = 1.5f; ///< Per second.
constexpr float SideLockDuration = 1.5f;    ///< Seconds.

} // namespace

void AttackState::OnEnter() {
    BaseEnemyState::OnEnter();
    // An empty side also means that the first choice need not wait for the lock or the dead zone.
    _maneuverSide.reset();
    _lastAttackPoint = Vector3::Zero;
    _smoothedDirection.reset();
    _rightDotSmoothed = 0.0f;
    _sideLockTimer = 0.0f;
}

void AttackState::OnLogic() {
    // This may already fire, if the ship's model allows it and there is an audience. The shot at
    // the end of this method asks for neither.
    BaseEnemyState::OnLogic();
    const Ref<Transform> target = Target();
    if (!target) {
        return;
    }
    _agent->Update();
    const Vector3 toTarget = (target->Position() - Position()).Normalized();
    UpdateManeuverSide(toTarget);
    // No side is set as long as the wanted one is missing from the fire component; the ship then
    // neither steers nor shoots here.
    if (!_maneuverSide) {
        return;
    }

    // The course runs at right angles to the line of sight, and its sense follows the chosen side.
    // As the ship moves, that line swings and the attack point swings with it, which leads the
    // ship round the target.
    const float turn = _maneuverSide == ShipSideType::Right ? 90.0f : -90.0f;
    const Vector3 broadside = (Quaternion::AngleAxis(turn, Vector3::Up) * toTarget).Horizontal().Normalized();
    const Vector3 attackPoint =
        target->Position() - broadside * AttackRangeShare * _self->fireComponent->MaxFireRadius();
    // A new path is planned only when the old one is done or the point has moved more than 40
    // units from the one last planned for, not at every small shift.
    if (_agent->IsPathFinished() || (attackPoint - _lastAttackPoint).SqrMagnitude() > RepathDistanceSqr) {
        _lastAttackPoint = attackPoint;
        _agent->SetDestination(attackPoint);
    }
    _input->SetDesiredDirection(SmoothDirection(ChooseCourse(attackPoint, broadside)));
    _self->fireComponent->TryShootAt(*target);
}

void AttackState::UpdateManeuverSide(Vector3 directionToTarget) {
    const float rightDot = Vector3::Dot(_self->GetTransform().Right(), directionToTarget);
    // At 1.5 a second, a target that jumps from full starboard (1) to full port (-1) takes two
    // thirds of a second to bring this to 0.
    _rightDotSmoothed = Math::MoveTowards(_rightDotSmoothed, rightDot, RightDotSmoothSpeed * Time::FixedDeltaTime);
    _sideLockTimer -= Time::FixedDeltaTime;

    const ShipSideType wanted = _rightDotSmoothed >= 0.0f ? ShipSideType::Right : ShipSideType::Left;
    // Any one of the three reasons keeps the side. On starboard, a value of -0.1 keeps it even
    // after the lock has run out; -0.2 then changes to port.
    const bool keepsSide = _maneuverSide && (_maneuverSide == wanted || _sideLockTimer > 0.0f ||
                                             std::abs(_rightDotSmoothed) < SideSwitchDeadzone);
    if (!keepsSide && _self->fireComponent->GetSide(wanted)) {
        _maneuverSide = wanted;
        _sideLockTimer = SideLockDuration;
    }
}

Vector3 AttackState::ChooseCourse(Vector3 attackPoint, Vector3 broadside) const {
    const Vector3 alongPath = (_agent->CurrentTarget() - Position()).Normalized();
    // 10 units from the point this is 0.75, at 40 it is 0, and farther off it is negative.
    const float nearness = 1.0f - Vector3::Distance(Position(), attackPoint) / BroadsideBlendDistance;
    const Vector3 course = Vector3::Slerp(alongPath, broadside, nearness).Horizontal().Normalized();
    // The broadside course ignores obstacles, so a blocked one gives way to the direction of the
    // planned path.
    return _agent->IsDirectionBlocked(Position(), course, Navigation::NavigationAgent::ObstacleCheckDistance)
               ? alongPath
               : course;
}

Vector3 AttackState::SmoothDirection(Vector3 direction) {
    // A zero direction cannot be turned, so it counts as none yet.
    const bool canTurn = _smoothedDirection && *_smoothedDirection != Vector3::Zero;
    // With a step of 0.02 seconds the heading turns by at most 1.8 degrees, however far the new
    // course lies from it.
    _smoothedDirection = canTurn ? Vector3::RotateTowards(*_smoothedDirection, direction,
                                                          DirectionSmoothDegreesPerSecond * Time::FixedDeltaTime)
                                       .Normalized()
                                 : direction;
    return *_smoothedDirection;
}

} // namespace Corvane::Units::Enemies::FSM::States
