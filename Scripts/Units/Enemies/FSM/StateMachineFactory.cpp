/*
 * Assembles the state machine of an enemy from its behaviour model. One default state serves for
 * peaceful time, the behaviour adds its fighting states, and death and boarding are reached by
 * triggers from anywhere. Transitions are lambdas over Guards, which read the blackboard that the
 * targeting module fills and ask the controller about zone and health. So the machine holds no
 * decisions of its own: a new target or a lost side on the blackboard is what moves the ship.
 */
#include "Scripts/Units/Enemies/FSM/StateMachineFactory.h"

#include "Scripts/Units/Enemies/FSM/FSMStates.h"
#include "Scripts/Units/Enemies/FSM/States/AnchoredState.h"
#include "Scripts/Units/Enemies/FSM/States/AttackState.h"
#include "Scripts/Units/Enemies/FSM/States/BoardableState.h"
#include "Scripts/Units/Enemies/FSM/States/BoardedState.h"
#include "Scripts/Units/Enemies/FSM/States/CaravanState.h"
#include "Scripts/Units/Enemies/FSM/States/ChaseState.h"
#include "Scripts/Units/Enemies/FSM/States/DeathState.h"
#include "Scripts/Units/Enemies/FSM/States/EnemyBoardingState.h"
#include "Scripts/Units/Enemies/FSM/States/EscapeState.h"
#include "Scripts/Units/Enemies/FSM/States/HideState.h"
#include "Scripts/Units/Enemies/FSM/States/RamState.h"
#include "Scripts/Units/Enemies/FSM/States/WanderState.h"

namespace Corvane::Units::Enemies::FSM::StateMachineFactory {

using namespace Engine;
using namespace FSMStates;
using namespace States;
using Data::BehaviorType;
using Data::DefaultState;
using Game::Blackboard;

namespace {

/// The questions on which a ship changes its mind.
struct Guards {
    // Each lambda copies the guards, but this pointer still leads to the caller's blackboard,
    // which must live as long as the machine.
    const Blackboard* blackboard;
    Ref<EnemyController> self;

    bool HasTarget() const { return static_cast<bool>(blackboard->GetValue<Ref<UnitEntity>>(EnemyKeys::TARGET)); }
    bool InZone() const { return self->IsInZone(); }
    // Judged by health alone, so a ship that has been repaired to full no longer counts as
    // provoked.
    bool WasProvoked() const { return !self->GetHealthComponent()->IsFull(); }
    // The side is tested by the presence of its key, which the targeting module removes when no
    // side is preferred.
    bool CanAttack() const { return HasTarget() && blackboard->HasKey(EnemyKeys::ATTACK_SIDE) && self->HasAudience(); }
    bool CanEngage() const { return HasTarget() && InZone(); }
    bool IsAttached() const { return blackboard->GetValue<bool>(EnemyKeys::IS_BOARDING_ATTACHED); }
    // When the zone is ignored, OutOfZone is not even called, so the return timer stays untouched.
    bool ShouldReturn(bool ignoresZone = false) const { return !HasTarget() || (!ignoresZone && OutOfZone()); }

    /// A ship that is found outside stays out of fights for a while.
    bool OutOfZone() const {
        // This guard has a side effect: each check that finds the ship outside resets the return
        // timer. It belongs on transitions out of a fight; those into one ask InZone, which resets
        // nothing, as otherwise waiting at home would keep prolonging the wait.
        if (InZone()) {
            return false;
        }
        self->ResetReturnTimer();
        return true;
    }
};

// The branches must agree with NameOf, which also treats whatever is neither caravan nor anchored
// as wandering; otherwise a state would be stored under another's name.
const char* GetDefaultState(StateMachine& machine, Blackboard& blackboard, DefaultState defaultState) {
    const char* const name = NameOf(defaultState);
    if (defaultState == DefaultState::Caravan) {
        machine.AddState<CaravanState>(name, blackboard);
    } else if (defaultState == DefaultState::Anchored) {
        machine.AddState<AnchoredState>(name, blackboard);
    } else {
        machine.AddState<WanderState>(name, blackboard);
    }
    machine.SetStartState(name);
    return name;
}

// The fighting states added here must cover those that AddTransitions names for the same
// behaviour, so change both switches together.
void AddExtraStates(StateMachine& machine, Blackboard& blackboard, BehaviorType behavior) {
    switch (behavior) {
    case BehaviorType::Coward:
        machine.AddState<EscapeState>(ESCAPE, blackboard);
        break;
    case BehaviorType::Rammer:
        machine.AddState<RamState>(RAM, blackboard);
        break;
    case BehaviorType::Boarder:
        machine.AddState<EnemyBoardingState>(BOARDING, blackboard);
        break;
    case BehaviorType::Hide:
        machine.AddState<HideState>(HIDE, blackboard);
        break;
    case BehaviorType::Aggressive:
    case BehaviorType::Neutral:
    case BehaviorType::Defensive:
    case BehaviorType::Pursuer:
        machine.AddState<AttackState>(ATTACK, blackboard);
        machine.AddState<ChaseState>(CHASE, blackboard);
        break;
    }
    // Every behaviour needs these three, since CreateFSM aims its triggers at them.
    machine.AddState<DeathState>(DEATH, blackboard);
    machine.AddState<BoardableState>(BOARDABLE, blackboard);
    machine.AddState<BoardedState>(BOARDED, blackboard);
}

// Chase and attack swap as the guns gain or lose their chance. A pursuer passes true to
// ShouldReturn and so goes back only when its target is gone, never because of the zone.
void AddChaseTransitions(StateMachine& machine, Guards guards, const char* defaultName, bool isPursuer) {
    machine.AddTransition(CHASE, defaultName, [=] { return guards.ShouldReturn(isPursuer); });
    machine.AddTransition(CHASE, ATTACK, [=] { return guards.CanAttack(); });
    // Other ships resume the chase only inside their zone; outside it the next transition sends
    // them home. If the target vanishes inside the zone, both conditions hold, and going by way of
    // the chase still ends in the default state.
    machine.AddTransition(ATTACK, CHASE, [=] { return !guards.CanAttack() && (isPursuer || guards.InZone()); });
    machine.AddTransition(ATTACK, defaultName, [=] { return guards.ShouldReturn(isPursuer); });
}

void AddTransitions(StateMachine& machine, Guards guards, BehaviorType behavior, const char* defaultName) {
    const auto canEngage = [=] { return guards.CanEngage(); };
    const auto hasTarget = [=] { return guards.HasTarget(); };
    const auto shouldReturn = [=] { return guards.ShouldReturn(); };
    switch (behavior) {
    case BehaviorType::Aggressive:
        machine.AddTransition(defaultName, CHASE, canEngage);
        AddChaseTransitions(machine, guards, defaultName, false);
        break;
    case BehaviorType::Neutral:
    case BehaviorType::Defensive:
        // Having a target is not enough here: a ship at full health stays peaceful until it is
        // damaged. Provocation only starts the chase; repairs during it do not end it, because
        // ShouldReturn does not ask about health.
        machine.AddTransition(defaultName, CHASE, [=] { return guards.CanEngage() && guards.WasProvoked(); });
        AddChaseTransitions(machine, guards, defaultName, false);
        break;
    case BehaviorType::Pursuer:
        // No zone test, in keeping with the return rule for pursuers below.
        machine.AddTransition(defaultName, CHASE, hasTarget);
        AddChaseTransitions(machine, guards, defaultName, true);
        break;
    case BehaviorType::Coward:
        machine.AddTransition(defaultName, ESCAPE, canEngage);
        machine.AddTransition(ESCAPE, defaultName, shouldReturn);
        break;
    case BehaviorType::Rammer:
        machine.AddTransition(defaultName, RAM, canEngage);
        machine.AddTransition(RAM, defaultName, shouldReturn);
        break;
    case BehaviorType::Boarder:
        machine.AddTransition(defaultName, BOARDING, canEngage);
        // Once it is tied to its prey, it goes wherever that does.
        machine.AddTransition(BOARDING, defaultName, [=] { return guards.ShouldReturn(guards.IsAttached()); });
        break;
    case BehaviorType::Hide:
        // The zone plays no part in hiding, neither on the way in nor on the way out.
        machine.AddTransition(defaultName, HIDE, hasTarget);
        machine.AddTransition(HIDE, defaultName, [=] { return !guards.HasTarget(); });
        break;
    }
}

} // namespace

// The blackboard must already hold the behaviour model and the controller: the first is
// dereferenced at once, the second by the guards later. The caller owns the machine.
std::unique_ptr<StateMachine> CreateFSM(Blackboard& blackboard, const std::string& deathTrigger,
                                        const std::string& boardableTrigger, const std::string& boardedTrigger) {
    const Data::BehaviorModel& model = *blackboard.GetValue<const Data::BehaviorModel*>(EnemyKeys::BEHAVIOR_MODEL);
    auto machine = std::make_unique<StateMachine>();
    // States are added before the transitions that name them, and the default comes first because
    // its name is needed for the rest.
    const char* const defaultName = GetDefaultState(*machine, blackboard, model.defaultState);
    AddExtraStates(*machine, blackboard, model.behavior);
    // No condition added in this function leads out of these three states; among the transitions
    // set up here, only another trigger does.
    machine->AddTriggerTransitionFromAny(deathTrigger, DEATH);
    machine->AddTriggerTransitionFromAny(boardableTrigger, BOARDABLE);
    machine->AddTriggerTransitionFromAny(boardedTrigger, BOARDED);
    AddTransitions(*machine, {&blackboard, blackboard.GetValue<Ref<EnemyController>>(EnemyKeys::SELF)}, model.behavior,
                   defaultName);
    return machine;
}

} // namespace Corvane::Units::Enemies::FSM::StateMachineFactory
