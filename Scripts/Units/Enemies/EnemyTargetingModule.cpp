/*
 * Chooses a target at intervals and publishes it for the state machine and the guns. Tick counts
 * down, then UpdateTarget gathers the units in range into a shared buffer, which
 * FindAllyDefenseTarget and the search for the nearest foe both read. The choice goes through
 * PublishTarget, which keeps the fire component and the blackboard in step. Control also runs the
 * other way: the name of the active state widens the search, so the states and this module
 * influence each other.
 */
#include "Scripts/Units/Enemies/EnemyTargetingModule.h"

#include "Engine/Scene/StateMachine.h"
#include "Engine/Scene/Time.h"
#include "Scripts/Crew/CrewComponent.h"
#include "Scripts/Crew/CrewSkirmishManager.h"
#include "Scripts/Factions/Data/FactionsModel.h"
#include "Scripts/Game/Blackboard.h"
#include "Scripts/Interfaces/ICrewOwner.h"
#include "Scripts/Units/Data/AIUnitModel.h"
#include "Scripts/Units/Data/UnitsRegistry.h"
#include "Scripts/Units/Enemies/Components/EnemyFireComponent.h"
#include "Scripts/Units/Enemies/FSM/EnemyKeys.h"
#include "Scripts/Units/Enemies/FSM/FSMStates.h"
#include "Scripts/Units/TargetingUtils.h"

#include <algorithm>

namespace Corvane::Units::Enemies {

using namespace Engine;
using namespace FSM;
using Data::BehaviorType;
using Factions::RelationType;

namespace {

// Seconds between two searches of one ship.
constexpr float UpdateInterval = 0.5f;
constexpr unsigned JitterSteps = 25;
constexpr float DefendAllyWindow = 4.0f; ///< Seconds for which an attack on an ally is remembered.

// A ship that is after someone sees this many times as far.
constexpr float PursuitRadiusFactor = 2.0f;
constexpr float ContactPursuitRadiusFactor = 2.5f;

// Kept through PerRun rather than in the module, so that all modules draw from one counter.
struct Jitter {
    unsigned globalInitCounter = 0;
};

// Attacking is not among these: a ship in that state searches its plain detection radius.
bool IsPursuit(std::string_view state) {
    return state == FSMStates::CHASE || state == FSMStates::RAM || state == FSMStates::BOARDING;
}

/// A crew to overcome, and one that will come to blows: a boarder tied to a ship whose crew never fights would hang on
/// to it for ever, far from anyone who could end it.
bool CanBeBoarded(const UnitEntity& unit) {
    const auto* const owner = dynamic_cast<const Interfaces::ICrewOwner*>(&unit);
    const Ref<Crew::CrewComponent> crew = owner != nullptr ? owner->GetCrewComponent() : nullptr;
    const Ref<Crew::CrewSkirmishManager> skirmish = unit.GetComponent<Crew::CrewSkirmishManager>();
    return crew && crew->IsActiveAndEnabled() && skirmish && skirmish->IsManning();
}

// An empty reference removes the key instead of storing null, because the attack guard of the
// state machine asks with HasKey whether there is a side to fire from.
template <class T>
void SetOrRemove(Game::Blackboard& blackboard, std::string_view key, Ref<T> value) {
    value ? blackboard.SetValue<Ref<T>>(key, value) : blackboard.RemoveKey(key);
}

// The fire component learns the target first, so that the side it then prefers is meant for this
// target and not for the last one. A null target clears both keys' owner and aim in the same way.
void PublishTarget(Ref<UnitEntity> target, Game::Blackboard& blackboard,
                   Components::EnemyFireComponent& fireComponent) {
    fireComponent.SetTarget(target ? &target->GetTransform() : nullptr);
    SetOrRemove(blackboard, EnemyKeys::TARGET, target);
    SetOrRemove(blackboard, EnemyKeys::ATTACK_SIDE, fireComponent.PreferredSide());
}

} // namespace

void EnemyTargetingModule::ResetTimerJitter(float fixedDeltaTime) {
    // With physics steps of 0.02 seconds the delays run from 0 to 0.48, just short of one
    // interval; the 26th ship starts again at 0.
    _updateTimer = static_cast<float>(PerRun<Jitter>().globalInitCounter++ % JitterSteps) * fixedDeltaTime;
}

void EnemyTargetingModule::Tick(float deltaTime, UnitEntity& self, const Data::AIUnitModel& model,
                                const StateMachine& stateMachine, Game::Blackboard& blackboard,
                                Components::EnemyFireComponent& fireComponent) {
    _updateTimer -= deltaTime;
    if (_updateTimer > 0.0f) {
        return;
    }
    // The helpers below read these two members, so they must be set before UpdateTarget runs.
    _self = self;
    _model = &model;
    UpdateTarget(stateMachine, blackboard, fireComponent);
    _updateTimer = UpdateInterval;
}

void EnemyTargetingModule::UpdateTarget(const StateMachine& stateMachine, Game::Blackboard& blackboard,
                                        Components::EnemyFireComponent& fireComponent) {
    const BehaviorType behavior = _model->behaviorModel->behavior;
    // These two look only for the player, at any distance and whatever the relation between the
    // factions.
    if (behavior == BehaviorType::Pursuer || behavior == BehaviorType::Hide) {
        UpdatePlayerTarget(blackboard, fireComponent);
        return;
    }

    const bool isContactShip = behavior == BehaviorType::Rammer || behavior == BehaviorType::Boarder;
    const float pursuitFactor = isContactShip ? ContactPursuitRadiusFactor : PursuitRadiusFactor;
    // The wider radius keeps a ship from losing its prey at the edge of sight. With a detection
    // radius of 40, a chaser searches 80 and a ramming or boarding ship 100.
    const float radius = _model->detectionRadius * (IsPursuit(stateMachine.ActiveStateName()) ? pursuitFactor : 1.0f);
    _unitsRegistry->GetUnitsInRadius(*_self, radius, _targetsBuffer);

    const auto current = blackboard.GetValue<Ref<UnitEntity>>(EnemyKeys::TARGET);
    // Ships that must touch their prey stick to it while it lives and stays in range, even if a
    // nearer foe turns up. Returning here leaves the published target and side as they are.
    if (isContactShip && current && !current->IsDead() &&
        std::ranges::find(_targetsBuffer, current) != _targetsBuffer.end()) {
        return;
    }

    // Defending an ally comes before distance: its attacker is chosen even when another foe is
    // closer.
    Ref<UnitEntity> target = FindAllyDefenseTarget();
    if (!target) {
        target = TargetingUtils::FindNearest(_targetsBuffer, _self->GetTransform().Position(),
                                             [this](const UnitEntity& unit) { return IsValidTarget(unit); });
    }
    PublishTarget(target, blackboard, fireComponent);
}

void EnemyTargetingModule::UpdatePlayerTarget(Game::Blackboard& blackboard,
                                              Components::EnemyFireComponent& fireComponent) const {
    const Ref<UnitEntity> player = _unitsRegistry->Player();
    // A dead or absent player is published as null, which clears the old target.
    PublishTarget(player && !player->IsDead() ? player : nullptr, blackboard, fireComponent);
}

Ref<UnitEntity> EnemyTargetingModule::FindAllyDefenseTarget() const {
    const Factions::Faction own = _self->GetFaction();
    Ref<UnitEntity> nearest;
    float nearestSqrDistance = Math::Infinity;
    for (const Ref<UnitEntity>& unit : _targetsBuffer) {
        // The own faction is tested separately, so the result does not depend on what the matrix
        // says about a faction and itself.
        const bool isAlly = unit->GetFaction() == own ||
                            _factionsModel->relationsMatrix(own, unit->GetFaction()) == RelationType::Friendly;
        // An attack 3 seconds ago still counts, one 5 seconds ago does not.
        if (unit->IsDead() || !isAlly || Time::GameTime() - unit->LastAttackedTime() > DefendAllyWindow) {
            continue;
        }
        const Ref<UnitEntity> attacker = unit->LastAttacker();
        // The attacker need not be in the buffer, only the ally, so help can reach beyond the
        // search radius. It must still pass the same test as any other target.
        if (!attacker || attacker == _self || attacker->IsDead() || !IsValidTarget(*attacker)) {
            continue;
        }
        const float sqrDistance =
            (attacker->GetTransform().Position() - _self->GetTransform().Position()).SqrMagnitude();
        // Squared distances order the same way as real ones and save a root. Of two equally near
        // attackers the first found stays.
        if (sqrDistance < nearestSqrDistance) {
            nearest = attacker;
            nearestSqrDistance = sqrDistance;
        }
    }
    return nearest;
}

// The relation is read from this ship's side towards the other. Boarders also need a crew they can
// fight.
bool EnemyTargetingModule::IsValidTarget(const UnitEntity& unit) const {
    return _factionsModel->relationsMatrix(_self->GetFaction(), unit.GetFaction()) == RelationType::Hostile &&
           (_model->behaviorModel->behavior != BehaviorType::Boarder || CanBeBoarded(unit));
}

} // namespace Corvane::Units::Enemies
