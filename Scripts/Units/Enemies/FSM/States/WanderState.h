#pragma once

#include "Scripts/Units/Enemies/FSM/States/BaseEnemyState.h"

namespace Corvane::Units::Enemies::FSM::States {

/// Meanders about its zone: it heads for each of its waypoints in turn, but only for a few seconds. A ship with one
/// waypoint lies to there, and sails back whenever it has drifted off.
class WanderState final : public BaseEnemyState {
public:
    explicit WanderState(Game::Blackboard& blackboard);

    void OnEnter() override;
    void OnLogic() override;

private:
    void HeadFor(size_t index);
    /// True while a ship with a single waypoint lies to at it.
    bool KeepsStation();

    Waypoints _waypoints;
    size_t _index = 0;
    float _repathTimer = 0.0f;
    bool _isOnStation = false;
};

} // namespace Corvane::Units::Enemies::FSM::States
