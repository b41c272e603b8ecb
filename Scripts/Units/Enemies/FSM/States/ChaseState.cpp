#include "Scripts/Units/Enemies/FSM/States/ChaseState.h"

#include "Engine/Scene/Time.h"

namespace Corvane::Units::Enemies::FSM::States {

using namespace Engine;

namespace {

// It plans anew after this many seconds, if the target has moved this far.
constexpr float RepathInterval = 5.0f;
constexpr float RepathDistance = 5.0f;
/// How far a ship lying to beside its target may drift from it before it closes again.
constexpr float BesideDistance = 45.0f;

} // namespace

void ChaseState::OnEnter() {
    BaseEnemyState::OnEnter();
    _isLyingTo = false;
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
    _repathTimer += Time::FixedDeltaTime;
    if (_repathTimer >= RepathInterval && Vector3::Distance(target->Position(), _lastTargetPos) > RepathDistance) {
        HeadFor(target->Position());
    }
    if (!WaitsBeside(target->Position())) {
        _agent->Update();
    }
}

bool ChaseState::WaitsBeside(Vector3 targetPosition) {
    // At the end of its path the helm would hold the last course, on past the target and onto a shore beyond.
    if (_isLyingTo && (!IsWithin(targetPosition, BesideDistance) || HasDriftedAshore())) {
        HeadFor(targetPosition);
    } else if (!_isLyingTo && _agent->IsPathFinished()) {
        _isLyingTo = true;
        _input->ToggleInput(false);
    }
    return _isLyingTo;
}

void ChaseState::HeadFor(Vector3 targetPosition) {
    if (_isLyingTo) {
        _isLyingTo = false;
        _input->ToggleInput(true);
    }
    _lastTargetPos = targetPosition;
    _repathTimer = 0.0f;
    _agent->SetDestination(targetPosition);
}

} // namespace Corvane::Units::Enemies::FSM::States
