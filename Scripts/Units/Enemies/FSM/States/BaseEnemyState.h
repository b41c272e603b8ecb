#pragma once

#include "Engine/Scene/StateMachine.h"
#include "Scripts/Game/Blackboard.h"
#include "Scripts/Navigation/NavigationAgent.h"
#include "Scripts/Strategies/Input/IDesiredDirectionInputStrategy.h"
#include "Scripts/Units/Data/BehaviorModel.h"
#include "Scripts/Units/Enemies/EnemyController.h"
#include "Scripts/Units/Enemies/FSM/EnemyKeys.h"

namespace Corvane::Units::Enemies::FSM::States {

/// One thing that an enemy ship may be doing. It holds the helm from entering until leaving, and its logic runs once
/// per physics step.
class BaseEnemyState : public Engine::MachineState {
public:
    explicit BaseEnemyState(Game::Blackboard& blackboard);

    void OnEnter() override { _input->ToggleInput(true); }
    /// Fires at the target, if the ship is one that takes any occasion to.
    void OnLogic() override;
    void OnExit() override { _input->ToggleInput(false); }

protected:
    /// The target as something that can be hurt; none when there is no target.
    Engine::Ref<UnitEntity> TargetHealthObject() const {
        return _blackboard->GetValue<Engine::Ref<UnitEntity>>(EnemyKeys::TARGET);
    }
    Engine::Ref<Engine::Transform> Target() const;
    Engine::Vector3 Position() const { return _self->GetTransform().Position(); }
    Engine::Vector3 Forward() const { return _self->GetTransform().Forward(); }
    bool IsWithin(Engine::Vector3 point, float distance) const {
        return (point - Position()).SqrMagnitude() < distance * distance;
    }
    /// The first of equals; 0 when there are none.
    size_t NearestOf(const Waypoints& waypoints) const;
    /// While it lies to: whether it has drifted onto something and come to rest there. Call once a step.
    bool HasDriftedAshore();

    Game::Blackboard* _blackboard;
    const Data::BehaviorModel* _behaviorModel;
    Engine::Ref<EnemyController> _self;
    Strategies::Input::IDesiredDirectionInputStrategy* _input;
    Navigation::NavigationAgent* _agent;
    float _restingSeconds = 0.0f;
};

} // namespace Corvane::Units::Enemies::FSM::States
