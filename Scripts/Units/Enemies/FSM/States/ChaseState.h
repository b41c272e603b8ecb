#pragma once

#include "Scripts/Units/Enemies/FSM/States/BaseEnemyState.h"

namespace Corvane::Units::Enemies::FSM::States {

/// Closes with its target until a gun can reach it. Come up with a target that it may not fight yet, with nobody near
/// to see, it lies to beside it instead of sailing on past into whatever lies ahead.
class ChaseState final : public BaseEnemyState {
public:
    using BaseEnemyState::BaseEnemyState;

    void OnEnter() override;
    void OnLogic() override;

    bool IsLyingTo() const { return _isLyingTo; }

private:
    void HeadFor(Engine::Vector3 targetPosition);
    /// True while it lies to beside its target.
    bool WaitsBeside(Engine::Vector3 targetPosition);

    Engine::Vector3 _lastTargetPos;
    float _repathTimer = 0.0f;
    bool _isLyingTo = false;
};

} // namespace Corvane::Units::Enemies::FSM::States
