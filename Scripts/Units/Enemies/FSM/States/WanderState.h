#pragma once

#include "Scripts/Units/Enemies/FSM/States/BaseEnemyState.h"

namespace Corvane::Units::Enemies::FSM::States {

/// Meanders about its zone: it heads for each of its waypoints in turn, but only for a few seconds.
class WanderState final : public BaseEnemyState {
public:
    explicit WanderState(Game::Blackboard& blackboard);

    void OnEnter() override;
    void OnLogic() override;

private:
    void HeadFor(size_t index);

    Waypoints _waypoints;
    size_t _index = 0;
    float _repathTimer = 0.0f;
};

} // namespace Corvane::Units::Enemies::FSM::States
