#pragma once

#include "Scripts/Components/Health/HealthComponent.h"

namespace Corvane::Crew {

/// A ship's crew, as a second pool of hit points. Its last few hands give up, and any heal brings it back.
class CrewComponent final : public Components::Health::HealthComponent {
public:
    Engine::Event<> OnCrewChanged;
    Engine::Event<> OnCrewDead;

    void ChangeHealth(float delta) override;
    void HealToMaxOverTime(float duration) override;

    /// Sets the maximum. The new hands come aboard only with ApplyPendingRestore.
    void SetPower(float power);
    void ApplyPendingRestore(float duration);

private:
    Engine::Routine RestoreRoutine(float amount, float duration);

    float _pendingRestoreAmount = 0.0f;
    Engine::RoutineHandle _restoreRoutine;
};

} // namespace Corvane::Crew
