#pragma once

#include "Scripts/Units/Enemies/FSM/States/BaseEnemyState.h"

namespace Corvane::Units::Enemies::FSM::States {

/// Runs for a part of its zone that the player cannot see.
class EscapeState final : public BaseEnemyState {
public:
    explicit EscapeState(Game::Blackboard& blackboard);

    void OnEnter() override;
    void OnLogic() override;

private:
    void TryRepath();
    void HeadFor(Engine::Vector3 escapePoint);

    Engine::Ref<Interfaces::IShipSpawner> _spawner;
    float _repathTimer = 0.0f;
};

} // namespace Corvane::Units::Enemies::FSM::States
