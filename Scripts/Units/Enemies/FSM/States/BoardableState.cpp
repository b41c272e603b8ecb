/*
 * Stops the ship and its guns on entry, then counts physics steps until the ship dies unboarded;
 * leaving gives movement and guns back. None of the three overrides calls the base version, so the
 * helm is not switched here and no occasional shot is fired. The tutorial switch is held per run,
 * not per ship, and so acts on all ships in this state at once.
 */
#include "Scripts/Units/Enemies/FSM/States/BoardableState.h"

#include "Engine/Scene/Time.h"
#include "Engine/Tween/Tweens.h"
#include "Scripts/Crew/CrewComponent.h"
#include "Scripts/Extensions/RigidbodyExtensions.h"
#include "Scripts/Units/Enemies/Components/EnemyFireComponent.h"

namespace Corvane::Units::Enemies::FSM::States {

using namespace Engine;

namespace {

constexpr float WholeCrew = 9999.0f;

struct TutorialSwitch {
    bool disableAutoDeath = false;
};

} // namespace

bool BoardableState::DisableAutoDeathForTutorial() {
    return PerRun<TutorialSwitch>().disableAutoDeath;
}

void BoardableState::SetDisableAutoDeathForTutorial(bool isDisabled) {
    PerRun<TutorialSwitch>().disableAutoDeath = isDisabled;
}

void BoardableState::OnEnter() {
    _timeInBoardable = 0.0f;
    _agent->Dispose();
    _self->StopMovement();
    // A tween still at work on the body could go on moving it after its velocity is cleared.
    Tweens::Kill(_self->GetRigidbody());
    RigidbodyExtensions::ResetVelocity(*_self->GetRigidbody());
    _self->fireComponent->SetEnabled(false);
}

void BoardableState::OnLogic() {
    // The clock stands still meanwhile: a ship that had waited 20 seconds still has 10 left when
    // the switch is cleared.
    if (DisableAutoDeathForTutorial()) {
        return;
    }
    _timeInBoardable += Time::FixedDeltaTime;
    const auto unit = _blackboard->GetValue<Ref<EnemyShipUnitEntity>>(EnemyKeys::UNIT_ENTITY);
    // A boarding, present or past, holds off the death but not the clock.
    if (_timeInBoardable < AutoDeathTime || unit->IsBoarded() || unit->WasBoarded()) {
        return;
    }
    // The crew is dealt with before the ship, and one already dead is not hurt again.
    if (unit->crewComponent && !unit->crewComponent->IsDead()) {
        unit->crewComponent->ChangeHealth(-WholeCrew);
    }
    unit->Death();
}

void BoardableState::OnExit() {
    _self->StartMovement();
    _self->fireComponent->SetEnabled(true);
}

} // namespace Corvane::Units::Enemies::FSM::States
