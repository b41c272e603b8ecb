#pragma once

#include "Engine/Scene/Transform.h"
#include "Scripts/Units/Data/UnitsRegistry.h"
#include "Scripts/Units/UnitEntity.h"

#include <span>

namespace Questlines::Corvane::MapTarget {

/// Of the candidates for which `place` answers a transform, the one nearest to a point. The first wins a tie.
template <class Candidates, class Place>
Engine::Ref<Engine::Transform> FindNearest(const Candidates& candidates, Engine::Vector3 point, Place place) {
    Engine::Ref<Engine::Transform> nearest;
    float bestSqrDistance = std::numeric_limits<float>::max();
    for (const auto& candidate : candidates) {
        const Engine::Transform* const transform = candidate ? place(*candidate) : nullptr;
        if (transform == nullptr) {
            continue;
        }
        if (const float sqrDistance = (transform->Position() - point).SqrMagnitude(); sqrDistance < bestSqrDistance) {
            bestSqrDistance = sqrDistance;
            nearest = &transform->GetTransform();
        }
    }
    return nearest;
}

/// What a quest may search for its target, as it stands when the player taps the quest.
struct QuestMapTargetContext {
    const ::Corvane::Units::Data::UnitsRegistry& unitsRegistry;
    Engine::Vector3 playerPosition;
    std::span<const Engine::Ref<Engine::Transform>> gates;

    /// Never the player's own.
    template <class Predicate>
    Engine::Ref<Engine::Transform> FindNearestUnit(Predicate matches) const {
        return FindNearest(unitsRegistry.Units(), playerPosition, [&](const ::Corvane::Units::UnitEntity& unit) {
            return unitsRegistry.Player() != &unit && matches(unit) ? &unit.GetTransform() : nullptr;
        });
    }

    /// Among the living enemy ships, by their model.
    template <class Predicate>
    Engine::Ref<Engine::Transform> FindNearestEnemyShip(Predicate matches) const {
        return FindNearestUnit([&](const ::Corvane::Units::UnitEntity& unit) {
            return !unit.IsDead() && unit.GetAIUnitModel() != nullptr && matches(*unit.GetAIUnitModel());
        });
    }
};

} // namespace Questlines::Corvane::MapTarget
