#pragma once

#include "Engine/Scene/Routine.h"
#include "Scripts/Units/Enemies/FSM/States/BaseEnemyState.h"

namespace Corvane::Units::Enemies::FSM::States {

/// Sails back into its zone if it is outside, and rides at anchor there.
class AnchoredState final : public BaseEnemyState {
public:
    explicit AnchoredState(Game::Blackboard& blackboard);

    void OnEnter() override;
    void OnExit() override;

private:
    Engine::Routine MoveAndAnchor();
    bool IsAwayFromHome() const;
    void DropAnchor();

    Engine::Ref<Engine::SpringJoint> _anchor;
    Engine::Ref<Interfaces::IShipSpawner> _spawner;
    Waypoints _waypoints;
    Engine::Vector3 _anchorLocalPosition;
    Engine::Ref<Engine::Transform> _anchorParent;
    Engine::RoutineHandle _routine;
};

} // namespace Corvane::Units::Enemies::FSM::States
