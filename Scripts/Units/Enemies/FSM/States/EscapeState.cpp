/*
 * Flees by asking the spawner for a safe position and sailing to it, with a new request when five
 * seconds have passed since the last answer. The search is a routine on the ship that hands its
 * point to a callback, so the destination need not be set when the request returns. Without a
 * target the ship is not steered here, and without a spawner no point is asked for.
 */
#include "Scripts/Units/Enemies/FSM/States/EscapeState.h"

#include "Engine/Scene/Time.h"
#include "Scripts/Interfaces/IShipSpawner.h"

namespace Corvane::Units::Enemies::FSM::States {

using namespace Engine;

namespace {

constexpr float RepathInterval = 5.0f; ///< Seconds.

} // namespace

EscapeState::EscapeState(Game::Blackboard& blackboard)
    : BaseEnemyState(blackboard), _spawner(blackboard.GetValue<Ref<Interfaces::IShipSpawner>>(EnemyKeys::SPAWNER)) {}

void EscapeState::OnEnter() {
    BaseEnemyState::OnEnter();
    // A full timer keeps the next request due until a point has arrived.
    _repathTimer = RepathInterval;
    TryRepath();
}

void EscapeState::OnLogic() {
    BaseEnemyState::OnLogic();
    if (!Target()) {
        return;
    }
    _agent->Update();
    _repathTimer += Time::FixedDeltaTime;
    if (_repathTimer >= RepathInterval) {
        TryRepath();
    }
}

void EscapeState::TryRepath() {
    if (Target() && _spawner) {
        _self->StartRoutine(_spawner->GetSafePosition(_spawner->ReturnRadius(), {this, &EscapeState::HeadFor}));
    }
}

void EscapeState::HeadFor(Vector3 escapePoint) {
    _agent->SetDestination(escapePoint);
    // Restarted by the answer, not by the request, so a search that brings no point does not cost
    // a five-second wait.
    _repathTimer = 0.0f;
}

} // namespace Corvane::Units::Enemies::FSM::States
