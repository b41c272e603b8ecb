#pragma once

#include "Scripts/Units/Enemies/FSM/States/BaseEnemyState.h"

namespace Corvane::Units::Enemies::FSM::States {

/// Meanders about its zone: it heads for each of its waypoints in turn, but only for a few seconds unless it is
/// closing on it. A ship with one waypoint lies to there, and sails back whenever it has drifted off or ashore.
class WanderState final : public BaseEnemyState {
public:
    explicit WanderState(Game::Blackboard& blackboard);

    void OnEnter() override;
    void OnLogic() override;

private:
    void HeadFor(size_t index);
    /// True while a ship with a single waypoint lies to at it.
    bool KeepsStation();
    /// Whether it has come much nearer its waypoint since it last looked; if so, it looks again later.
    bool IsClosing();

    Waypoints _waypoints;
    size_t _index = 0;
    float _repathTimer = 0.0f;
    float _distanceAtCheck = 0.0f;
    bool _isOnStation = false;
};

} // namespace Corvane::Units::Enemies::FSM::States
