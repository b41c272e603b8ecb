/*
 * Takes the waypoints in order, moving on when a path is finished or the ship has got stuck, and
 * after the last one waits until it is off screen to jump back to the first. Every change of
 * waypoint goes through one method, which restarts both timers and the stuck check together. An
 * empty route leaves only the inherited logic.
 */
#include "Scripts/Units/Enemies/FSM/States/CaravanState.h"

#include "Engine/Scene/Time.h"

namespace Corvane::Units::Enemies::FSM::States {

using namespace Engine;

namespace {

constexpr float RepathInterval = 0.5f; ///< The least seconds between two waypoints.

// A ship that makes less than this distance in this many seconds gives its waypoint up.
constexpr float StuckDistance = 15.0f;
constexpr float StuckCheckInterval = 5.0f;

} // namespace

CaravanState::CaravanState(Game::Blackboard& blackboard)
    : BaseEnemyState(blackboard), _waypoints(blackboard.GetValue<Waypoints>(EnemyKeys::WAYPOINTS)) {}

void CaravanState::OnEnter() {
    BaseEnemyState::OnEnter();
    if (!_waypoints.empty()) {
        const size_t nearest = NearestOf(_waypoints);
        // Starting at the last waypoint would end the route at once, so of five points a ship
        // nearest to index 4 begins at 0.
        HeadFor(nearest + 1 == _waypoints.size() ? 0 : nearest);
    }
}

void CaravanState::OnLogic() {
    BaseEnemyState::OnLogic();
    if (_waypoints.empty()) {
        return;
    }
    if (!_awaitingTeleport) {
        SailOn();
    } else if (!_self->IsOnScreen()) {
        TeleportToStart();
    }
}

void CaravanState::SailOn() {
    _agent->Update();
    _repathTimer += Time::FixedDeltaTime;
    // A finished path counts only half a second after the last change, so waypoints are not ticked
    // off on successive steps. Being stuck does not wait for that.
    if (!IsStuck() && !(_agent->IsPathFinished() && _repathTimer >= RepathInterval)) {
        return;
    }
    if (_index + 1 < _waypoints.size()) {
        HeadFor(_index + 1);
    } else {
        // Reached by a stuck ship too: one that cannot get to the last waypoint still ends its
        // route.
        _awaitingTeleport = true;
    }
}

bool CaravanState::IsStuck() {
    _stuckCheckTimer += Time::FixedDeltaTime;
    if (_stuckCheckTimer < StuckCheckInterval) {
        return false;
    }
    _stuckCheckTimer = 0.0f;
    // The exchange stores the present position and yields the one from five seconds ago. A ship
    // now 12 units from there is stuck, one 18 away is not.
    return IsWithin(std::exchange(_stuckCheckPosition, Position()), StuckDistance);
}

void CaravanState::HeadFor(size_t index) {
    _index = index;
    _awaitingTeleport = false;
    _repathTimer = 0.0f;
    _stuckCheckTimer = 0.0f;
    _stuckCheckPosition = Position();
    _agent->SetDestination(_waypoints[index]->Position());
}

void CaravanState::TeleportToStart() {
    _self->Teleport(_waypoints.front()->Position());
    _agent->Dispose();
    // The ship already stands on the first waypoint, so it heads for the second; a route of one
    // point has only index 0.
    HeadFor(_waypoints.size() > 1 ? 1 : 0);
}

} // namespace Corvane::Units::Enemies::FSM::States
