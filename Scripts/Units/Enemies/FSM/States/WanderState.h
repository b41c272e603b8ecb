#pragma once

#include "Scripts/Units/Enemies/FSM/States/BaseEnemyState.h"

#include <optional>

namespace Corvane::Units::Enemies::FSM::States {

/// Meanders about its zone: it heads for each of its waypoints in turn, but only for a while unless it is closing on
/// it, and passes over those that lie close to the one it has reached. A ship with no waypoint far enough lies to
/// where it is, and sails back whenever it has drifted off or ashore.
class WanderState final : public BaseEnemyState {
public:
    explicit WanderState(Game::Blackboard& blackboard);

    /// Whether it lies to at a point of its route rather than sailing.
    bool IsOnStation() const { return _isOnStation; }

    void OnEnter() override;
    void OnLogic() override;

private:
    void HeadFor(size_t index);
    /// True while the ship still lies to at the waypoint that it reached last.
    bool KeepsStation();
    /// The next waypoint far enough from the ship to sail to, if any.
    std::optional<size_t> NextLeg() const;
    /// Whether it has come much nearer its waypoint since it last looked; if so, it looks again later.
    bool IsClosing();

    Waypoints _waypoints;
    size_t _index = 0;
    float _repathTimer = 0.0f;
    float _distanceAtCheck = 0.0f;
    bool _isOnStation = false;
};

} // namespace Corvane::Units::Enemies::FSM::States
