#include "Scripts/Units/Enemies/FSM/States/WanderState.h"

#include "Engine/Scene/Time.h"

namespace Corvane::Units::Enemies::FSM::States {

using namespace Engine;

namespace {

// The least seconds that it gives to one waypoint, and those after which it gives up one that it is not closing on.
constexpr float RepathInterval = 0.5f;
constexpr float MaxStuckTime = 3.0f;
/// In those seconds. Far from its route a ship needs many of them to get back, and a path planned afresh begins by
/// taking it round its own hull.
constexpr float ClosingDistance = 10.0f;
/// How far a ship lying to at the one point of its route may drift before it sails back; it also does when it has
/// drifted onto a shore.
constexpr float StationDrift = 60.0f;

} // namespace

WanderState::WanderState(Game::Blackboard& blackboard)
    : BaseEnemyState(blackboard), _waypoints(blackboard.GetValue<Waypoints>(EnemyKeys::WAYPOINTS)) {}

void WanderState::OnEnter() {
    BaseEnemyState::OnEnter();
    _isOnStation = false;
    if (!_waypoints.empty()) {
        HeadFor(NearestOf(_waypoints));
    }
}

void WanderState::OnLogic() {
    BaseEnemyState::OnLogic();
    if (_waypoints.empty()) {
        return;
    }
    if (_waypoints.size() == 1 && KeepsStation()) {
        return;
    }
    _agent->Update();
    _repathTimer += Time::FixedDeltaTime;
    if (_agent->IsPathFinished() ? _repathTimer >= RepathInterval : _repathTimer >= MaxStuckTime && !IsClosing()) {
        HeadFor((_index + 1) % _waypoints.size());
    }
}

bool WanderState::KeepsStation() {
    // Heading for the same point again as soon as it is reached would only send the ship round and round it.
    if (_isOnStation) {
        _isOnStation = IsWithin(_waypoints.front()->Position(), StationDrift) && !HasDriftedAshore();
        if (!_isOnStation) {
            _input->ToggleInput(true);
            HeadFor(0);
        }
    } else if (_agent->IsPathFinished()) {
        _isOnStation = true;
        _input->ToggleInput(false);
    }
    return _isOnStation;
}

bool WanderState::IsClosing() {
    const float distance = Vector3::Distance(Position(), _waypoints[_index]->Position());
    if (distance > _distanceAtCheck - ClosingDistance) {
        return false;
    }
    _distanceAtCheck = distance;
    _repathTimer = 0.0f;
    return true;
}

void WanderState::HeadFor(size_t index) {
    _index = index;
    _repathTimer = 0.0f;
    _distanceAtCheck = Vector3::Distance(Position(), _waypoints[index]->Position());
    _agent->SetDestination(_waypoints[index]->Position());
}

} // namespace Corvane::Units::Enemies::FSM::States
