#include "Scripts/Units/Enemies/FSM/States/WanderState.h"

#include "Engine/Scene/Time.h"

namespace Corvane::Units::Enemies::FSM::States {

using namespace Engine;

namespace {

// The least and the most seconds that it gives to one waypoint.
constexpr float RepathInterval = 0.5f;
constexpr float MaxStuckTime = 3.0f;

} // namespace

WanderState::WanderState(Game::Blackboard& blackboard)
    : BaseEnemyState(blackboard), _waypoints(blackboard.GetValue<Waypoints>(EnemyKeys::WAYPOINTS)) {}

void WanderState::OnEnter() {
    BaseEnemyState::OnEnter();
    if (!_waypoints.empty()) {
        HeadFor(NearestOf(_waypoints));
    }
}

void WanderState::OnLogic() {
    BaseEnemyState::OnLogic();
    if (_waypoints.empty()) {
        return;
    }
    _agent->Update();
    _repathTimer += Time::FixedDeltaTime;
    if (_repathTimer >= (_agent->IsPathFinished() ? RepathInterval : MaxStuckTime)) {
        HeadFor((_index + 1) % _waypoints.size());
    }
}

void WanderState::HeadFor(size_t index) {
    _index = index;
    _repathTimer = 0.0f;
    _agent->SetDestination(_waypoints[index]->Position());
}

} // namespace Corvane::Units::Enemies::FSM::States
