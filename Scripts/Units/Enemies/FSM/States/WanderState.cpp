#include "Scripts/Units/Enemies/FSM/States/WanderState.h"

#include "Engine/Scene/Time.h"

namespace Corvane::Units::Enemies::FSM::States {

using namespace Engine;

namespace {

// The least seconds that it gives to one waypoint, and those after which it gives up one that it is not closing on:
// time enough to come about first, or two waypoints on either side of it, each given up in turn, would keep it going
// round and round between them.
constexpr float RepathInterval = 0.5f;
constexpr float MaxStuckTime = 15.0f;
/// In those seconds. Far from its route a ship needs many of them to get back, and a path planned afresh begins by
/// taking it round its own hull.
constexpr float ClosingDistance = 10.0f;
/// How far a ship lying to at a point of its route may drift before it sails back; it also does when it has drifted
/// onto a shore.
constexpr float StationDrift = 60.0f;
/// A waypoint nearer than this to a ship that has just reached the last is passed over: between two such points it
/// could only turn short round and round, for it reaches each some way off.
constexpr float ShortestLeg = 50.0f;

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
    if (_waypoints.empty() || (_isOnStation && KeepsStation())) {
        return;
    }
    _agent->Update();
    _repathTimer += Time::FixedDeltaTime;
    if (!_agent->IsPathFinished()) {
        if (_repathTimer >= MaxStuckTime && !IsClosing()) {
            HeadFor((_index + 1) % _waypoints.size());
        }
    } else if (_repathTimer >= RepathInterval) {
        if (const std::optional<size_t> next = NextLeg()) {
            HeadFor(*next);
        } else {
            // Heading for a point as soon as it is reached would only send the ship round and round it.
            _isOnStation = true;
            _input->ToggleInput(false);
        }
    }
}

bool WanderState::KeepsStation() {
    _isOnStation = IsWithin(_waypoints[_index]->Position(), StationDrift) && !HasDriftedAshore();
    if (!_isOnStation) {
        _input->ToggleInput(true);
        HeadFor(_index);
    }
    return _isOnStation;
}

std::optional<size_t> WanderState::NextLeg() const {
    for (size_t step = 1; step <= _waypoints.size(); ++step) {
        const size_t index = (_index + step) % _waypoints.size();
        if (!IsWithin(_waypoints[index]->Position(), ShortestLeg)) {
            return index;
        }
    }
    return std::nullopt;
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
