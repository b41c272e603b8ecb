#pragma once

#include "Engine/Physics/Rigidbody.h"
#include "Scripts/Units/Enemies/FSM/States/BaseEnemyState.h"

namespace Corvane::Units::Enemies::FSM::States {

/// Has been taken, and is in the boarders' hands.
class BoardedState final : public BaseEnemyState {
public:
    using BaseEnemyState::BaseEnemyState;

    void OnEnter() override {}
    void OnLogic() override {}
    void OnExit() override { _self->GetRigidbody()->SetKinematic(false); }
};

} // namespace Corvane::Units::Enemies::FSM::States
