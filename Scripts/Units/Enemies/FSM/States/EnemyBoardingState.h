#pragma once

#include "Engine/Tween/Tween.h"
#include "Scripts/Units/Enemies/FSM/States/BaseEnemyState.h"

namespace Corvane::Units::Enemies::FSM::States {

/// Comes alongside its target, throws a rope, hauls itself in and hangs on. The crews then fight by themselves.
class EnemyBoardingState final : public BaseEnemyState {
public:
    enum class Phase { Approaching, WaitingWithRope, Pulling, Attached };

    using BaseEnemyState::BaseEnemyState;

    void OnEnter() override;
    void OnLogic() override;
    void OnExit() override;

    Phase CurrentPhase() const { return _phase; }

private:
    /// Where alongside the target it means to lie.
    struct Berth {
        float sideDir = 1.0f; ///< 1 to starboard, -1 to port.
        float zOffset = 0.0f;
    };

    void Approach(const ShipUnitEntity& target, Engine::Rigidbody& targetRb);
    void SailTo(Engine::Vector3 point);
    void DriveTo(Engine::Vector3 point);
    void StopSternway();
    void WaitWithRope(float hullDist);
    void MatchMotion(const Engine::Rigidbody& targetRb);

    void CreateSpringJoint(Engine::Rigidbody& targetRb);
    void DestroySpringJoint();
    void StartPulling(float hullDist);
    void FinishPulling();
    void CancelBoarding();
    void SetPhase(Phase phase);

    Phase _phase = Phase::Approaching;
    float _phaseTimer = 0.0f;
    float _repathTimer = 0.0f;
    std::optional<Berth> _berth;
    Engine::Ref<Engine::SpringJoint> _springJoint;
    Engine::Tween _pull;
    float _cachedPlayerWidth = 0.0f;
};

} // namespace Corvane::Units::Enemies::FSM::States
