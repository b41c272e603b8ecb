/*
 * Steers straight for a point on the far side of the obstacle from the target, and switches the
 * input off within 15 units of it. The point stays put between refreshes, so it can lag behind a
 * moving target by about one interval.
 */
#include "Scripts/Units/Enemies/FSM/States/HideState.h"

#include "Engine/Scene/Time.h"
#include "Scripts/Extensions/FloatExtensions.h"

namespace Corvane::Units::Enemies::FSM::States {

using namespace Engine;

namespace {

constexpr float ArriveDistance = 15.0f;

} // namespace

HideState::HideState(Game::Blackboard& blackboard)
    : BaseEnemyState(blackboard), _obstacle(blackboard.GetValue<Ref<Transform>>(EnemyKeys::OBSTACLE)) {}

void HideState::OnEnter() {
    BaseEnemyState::OnEnter();
    // The timer starts full: if there is no target yet, the first step that has one sets the
    // point.
    _repathTimer = _behaviorModel->hideRepathInterval;
    UpdateHidePoint();
}

void HideState::OnLogic() {
    BaseEnemyState::OnLogic();
    if (!Target() || !_obstacle) {
        return;
    }
    const Vector3 offset = (_hidePoint - Position()).Horizontal();
    const bool hasArrived = offset.SqrMagnitude() <= FloatExtensions::GetSqr(ArriveDistance);
    _input->ToggleInput(!hasArrived);
    if (!hasArrived) {
        _input->SetDesiredDirection(offset.Normalized());
    }

    _repathTimer += Time::FixedDeltaTime;
    if (_repathTimer >= _behaviorModel->hideRepathInterval) {
        UpdateHidePoint();
    }
}

void HideState::UpdateHidePoint() {
    if (const Ref<Transform> target = Target(); target && _obstacle) {
        const Vector3 towardsTarget = (target->Position() - _obstacle->Position()).Normalized();
        // With the obstacle at x = 0, the target at x = 100 and a hide distance of 30, the point
        // is x = -30.
        _hidePoint = _obstacle->Position() - towardsTarget * _behaviorModel->hideDistance;
        _repathTimer = 0.0f;
    }
}

} // namespace Corvane::Units::Enemies::FSM::States
