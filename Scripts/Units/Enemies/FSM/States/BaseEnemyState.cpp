/*
 * Gives the enemy states their common tools: the ship, helm and navigation agent, a look-up of the
 * target, and a shot on occasion. The tools are read from the blackboard once, when a state is
 * built, while the target is read anew at each call, so it can change or vanish between steps. A
 * state that overrides the logic gets the occasional shot only by calling this version.
 */
#include "Scripts/Units/Enemies/FSM/States/BaseEnemyState.h"

#include "Engine/Physics/Rigidbody.h"
#include "Engine/Scene/Time.h"
#include "Scripts/Units/Enemies/Components/EnemyFireComponent.h"

#include <algorithm>

namespace Corvane::Units::Enemies::FSM::States {

using namespace Engine;

BaseEnemyState::BaseEnemyState(Game::Blackboard& blackboard)
    : _blackboard(&blackboard),
      _behaviorModel(blackboard.GetValue<const Data::BehaviorModel*>(EnemyKeys::BEHAVIOR_MODEL)),
      _self(blackboard.GetValue<Ref<EnemyController>>(EnemyKeys::SELF)),
      _input(blackboard.GetValue<Strategies::Input::IDesiredDirectionInputStrategy*>(EnemyKeys::INPUT)),
      _agent(blackboard.GetValue<Navigation::NavigationAgent*>(EnemyKeys::AGENT)) {}

void BaseEnemyState::OnLogic() {
    if (!_behaviorModel->fireOnOccasion || _self->GetHealthComponent()->IsDead()) {
        return;
    }
    if (const Ref<Transform> target = Target(); target && _self->HasAudience()) {
        _self->fireComponent->TryShootAt(*target);
    }
}

Ref<Transform> BaseEnemyState::Target() const {
    const Ref<UnitEntity> unit = TargetHealthObject();
    return unit ? &unit->GetTransform() : nullptr;
}

bool BaseEnemyState::HasDriftedAshore() {
    // Lying to, a ship drifts before the wind, and comes to rest only against a shore or a reef.
    constexpr float RestingSpeed = 0.2f;
    constexpr float RestingSeconds = 3.0f;
    const Ref<Rigidbody> body = _self->GetRigidbody();
    // One step at 0.2 or faster, or without a body, starts the count again. With steps of 0.02
    // seconds it takes about 150 slow ones in a row.
    _restingSeconds =
        body && body->LinearVelocity().Magnitude() < RestingSpeed ? _restingSeconds + Time::FixedDeltaTime : 0.0f;
    if (_restingSeconds < RestingSeconds) {
        return false;
    }
    // After reporting once, it needs another three full seconds of rest before it reports again.
    _restingSeconds = 0.0f;
    return true;
}

size_t BaseEnemyState::NearestOf(const Waypoints& waypoints) const {
    const auto sqrDistance = [this](const Ref<Transform>& point) {
        return (point->Position() - Position()).SqrMagnitude();
    };
    // For an empty list the search returns the beginning, hence 0, which is no valid index there;
    // callers must check for that first.
    return static_cast<size_t>(std::ranges::min_element(waypoints, {}, sqrDistance) - waypoints.begin());
}

} // namespace Corvane::Units::Enemies::FSM::States
