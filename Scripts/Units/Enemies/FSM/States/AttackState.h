#pragma once

#include "Scripts/Ship/ShipSideType.h"
#include "Scripts/Units/Enemies/FSM/States/BaseEnemyState.h"

namespace Corvane::Units::Enemies::FSM::States {

/// Works round its target at gun range, showing it a broadside and firing.
class AttackState final : public BaseEnemyState {
public:
    using BaseEnemyState::BaseEnemyState;

    void OnEnter() override;
    void OnLogic() override;

private:
    void UpdateManeuverSide(Engine::Vector3 directionToTarget);
    /// Along the path while the attack point is far, and more and more along the broadside course as it nears.
    Engine::Vector3 ChooseCourse(Engine::Vector3 attackPoint, Engine::Vector3 broadside) const;
    Engine::Vector3 SmoothDirection(Engine::Vector3 direction);

    std::optional<Ship::ShipSideType> _maneuverSide;
    Engine::Vector3 _lastAttackPoint;
    std::optional<Engine::Vector3> _smoothedDirection;
    float _rightDotSmoothed = 0.0f; ///< Where the target has lately been: -1 to port, 1 to starboard.
    float _sideLockTimer = 0.0f;
};

} // namespace Corvane::Units::Enemies::FSM::States
