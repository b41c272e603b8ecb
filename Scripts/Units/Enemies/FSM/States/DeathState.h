#pragma once

#include "Scripts/Units/Enemies/FSM/States/BaseEnemyState.h"

namespace Corvane::Units::Enemies::FSM::States {

/// Has sunk. The controller no longer runs the machine.
class DeathState final : public BaseEnemyState {
public:
    using BaseEnemyState::BaseEnemyState;

    void OnEnter() override {}
    void OnExit() override {}
};

} // namespace Corvane::Units::Enemies::FSM::States
