/*
 * Runs its work in a routine started on entry: a ship outside its spawner's return radius steers
 * for a random waypoint until it is back inside, then gives up the helm and drops its anchor.
 * Leaving the state stops the routine at whatever point it has reached and puts the anchor back as
 * the constructor found it. The inherited logic still runs each step beside the routine.
 */
#include "Scripts/Units/Enemies/FSM/States/AnchoredState.h"

#include "Engine/Physics/Rigidbody.h"
#include "Engine/Physics/SpringJoint.h"
#include "Engine/Scene/Random.h"
#include "Scripts/Interfaces/IShipSpawner.h"

namespace Corvane::Units::Enemies::FSM::States {

using namespace Engine;

AnchoredState::AnchoredState(Game::Blackboard& blackboard)
    : BaseEnemyState(blackboard),
      _anchor(blackboard.GetValue<Ref<SpringJoint>>(EnemyKeys::ANCHOR)),
      _spawner(blackboard.GetValue<Ref<Interfaces::IShipSpawner>>(EnemyKeys::SPAWNER)),
      _waypoints(blackboard.GetValue<Waypoints>(EnemyKeys::WAYPOINTS)),
      _anchorLocalPosition(_anchor->GetTransform().LocalPosition()),
      _anchorParent(_anchor->GetTransform().Parent()) {}

void AnchoredState::OnEnter() {
    _routine.Stop();
    _routine = _self->StartRoutine(MoveAndAnchor());
}

void AnchoredState::OnExit() {
    _routine.Stop();
    // The parent goes back before the position, because a local position is measured from the
    // parent.
    _anchor->GetGameObject().SetActive(false);
    _anchor->GetTransform().SetParent(_anchorParent);
    _anchor->GetTransform().SetLocalPosition(_anchorLocalPosition);
    _input->ToggleInput(true);
}

Routine AnchoredState::MoveAndAnchor() {
    // Without a spawner, or without waypoints, the ship anchors where it is.
    if (IsAwayFromHome() && !_waypoints.empty()) {
        _input->ToggleInput(true);
        _agent->SetDestination(_waypoints[Random::Index(_waypoints.size())]->Position());
        while (IsAwayFromHome()) {
            _agent->Update();
            co_await NextFrame();
        }
    }
    _input->ToggleInput(false);
    DropAnchor();
}

bool AnchoredState::IsAwayFromHome() const {
    return _spawner && !_spawner->IsWithinReturnRadius(Position());
}

void AnchoredState::DropAnchor() {
    Transform& anchor = _anchor->GetTransform();
    // Freed from its parent, the anchor no longer follows the ship's movements.
    anchor.SetParent(nullptr);
    _anchor->GetGameObject().SetActive(true);
    // The line is as long as the gap at this moment, so a ship 12 units off gets 12 and is not
    // jerked.
    _anchor->maxDistance = Vector3::Distance(anchor.Position(), _anchor->ConnectedBody()->GetTransform().Position());
}

} // namespace Corvane::Units::Enemies::FSM::States
