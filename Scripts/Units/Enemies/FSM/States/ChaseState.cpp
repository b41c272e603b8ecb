#include "Scripts/Units/Enemies/FSM/States/ChaseState.h"

#include "Engine/Scene/Time.h"

namespace Corvane::Units::Enemies::FSM::States {

using namespace Engine;

namespace {

// It plans anew after this many seconds, if the target has moved this far.
constexpr float RepathInterval = 5.0f;
constexpr float RepathDistance = 5.0f;

} // namespace

void ChaseState::OnEnter() {
    BaseEnemyState::OnEnter();
    _repathTimer = 0.0f;
    if (const Ref<Transform> target = Target()) {
        HeadFor(target->Position());
    }
}

void ChaseState::OnLogic() {
    BaseEnemyState::OnLogic();
    const Ref<Transform> target = Target();
    if (!target) {
        return;
    }
    _agent->Update();
    _repathTimer += Time::FixedDeltaTime;
    if (_repathTimer >= RepathInterval && Vector3::Distance(target->Position(), _lastTargetPos) > RepathDistance) {
        HeadFor(target->Position());
    }
}

void ChaseState::HeadFor(Vector3 targetPosition) {
    _lastTargetPos = targetPosition;
    _repathTimer = 0.0f;
    _agent->SetDestination(targetPosition);
}

} // namespace Corvane::Units::Enemies::FSM::States
