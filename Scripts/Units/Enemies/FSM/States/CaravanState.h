#pragma once

#include "Scripts/Units/Enemies/FSM/States/BaseEnemyState.h"

namespace Corvane::Units::Enemies::FSM::States {

/// Sails its route from end to end. Once it is past the end and out of sight, it reappears at the start.
class CaravanState final : public BaseEnemyState {
public:
    explicit CaravanState(Game::Blackboard& blackboard);

    void OnEnter() override;
    void OnLogic() override;

private:
    void SailOn();
    bool IsStuck();
    void HeadFor(size_t index);
    void TeleportToStart();

    Waypoints _waypoints;
    size_t _index = 0;
    float _repathTimer = 0.0f;
    bool _awaitingTeleport = false;
    float _stuckCheckTimer = 0.0f;
    Engine::Vector3 _stuckCheckPosition;
};

} // namespace Corvane::Units::Enemies::FSM::States
