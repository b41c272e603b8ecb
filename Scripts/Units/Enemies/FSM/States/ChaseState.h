#pragma once

#include "Scripts/Units/Enemies/FSM/States/BaseEnemyState.h"

namespace Corvane::Units::Enemies::FSM::States {

/// Closes with its target until a gun can reach it.
class ChaseState final : public BaseEnemyState {
public:
    using BaseEnemyState::BaseEnemyState;

    void OnEnter() override;
    void OnLogic() override;

private:
    void HeadFor(Engine::Vector3 targetPosition);

    Engine::Vector3 _lastTargetPos;
    float _repathTimer = 0.0f;
};

} // namespace Corvane::Units::Enemies::FSM::States
