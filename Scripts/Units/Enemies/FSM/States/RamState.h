#pragma once

#include "Scripts/Units/Enemies/FSM/States/BaseEnemyState.h"

namespace Corvane::Units::Enemies::FSM::States {

/// Lines up on its target, charges, and backs off for another run.
class RamState final : public BaseEnemyState {
public:
    enum class Phase { Ramming, Charging, Stopped, Retreating };

    using BaseEnemyState::BaseEnemyState;

    void OnEnter() override;
    void OnLogic() override;
    void OnExit() override;

    Phase CurrentPhase() const { return _currentPhase; }

private:
    void UpdateRammingLogic();
    void UpdateChargingLogic();
    void UpdateStoppedLogic();
    void UpdateRetreatingLogic();

    void StartCharge();
    void StartStopped();
    void StartRetreat();
    void HandleRam();
    void SetPhase(Phase phase, float speedMultiplier, float angularSpeedMultiplier);

    /// The target's stern, bow or middle, whichever lies in the way.
    Engine::Vector3 GetBestTargetPoint() const;
    float GetTargetHalfLength() const;
    /// Where that point will be by the time the ship gets there.
    Engine::Vector3 GetPredictedSteeringTarget(Engine::Vector3 point, bool isCharging) const;

    Phase _currentPhase = Phase::Ramming;
    float _phaseStartTime = 0.0f;
    float _repathTimer = 0.0f;
};

} // namespace Corvane::Units::Enemies::FSM::States
