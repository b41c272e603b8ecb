#pragma once

#include "Scripts/Units/Enemies/FSM/States/BaseEnemyState.h"

namespace Corvane::Units::Enemies::FSM::States {

/// Keeps its zone's obstacle between itself and the player. It steers straight, without a path.
class HideState final : public BaseEnemyState {
public:
    explicit HideState(Game::Blackboard& blackboard);

    void OnEnter() override;
    void OnLogic() override;

    Engine::Vector3 HidePoint() const { return _hidePoint; }

private:
    void UpdateHidePoint();

    Engine::Ref<Engine::Transform> _obstacle;
    Engine::Vector3 _hidePoint;
    float _repathTimer = 0.0f;
};

} // namespace Corvane::Units::Enemies::FSM::States
