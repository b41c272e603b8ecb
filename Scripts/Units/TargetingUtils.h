/*
 * Picks the closest unit from a list in one pass, comparing squared distances because they rank
 * the same as true ones and need no square root.
 */
#pragma once

#include "Engine/Scene/Transform.h"
#include "Scripts/Units/UnitEntity.h"

#include <span>

namespace Corvane::Units::TargetingUtils {

/// The nearest candidate for which `bool(UnitEntity&)` holds; the first of equals. Empty when there is none.
template <class Predicate>
Engine::Ref<UnitEntity> FindNearest(std::span<const Engine::Ref<UnitEntity>> candidates, Engine::Vector3 originPosition,
                                    Predicate isValidTarget) {
    Engine::Ref<UnitEntity> nearest;
    float nearestSqrDistance = Engine::Math::Infinity;
    for (const Engine::Ref<UnitEntity>& candidate : candidates) {
        // The null test comes first, so the predicate can take a reference.
        if (!candidate || !isValidTarget(*candidate)) {
            continue;
        }
        const float sqrDistance = (candidate->GetTransform().Position() - originPosition).SqrMagnitude();
        // Being strict, this lets squared distances 25, 9, 9 yield the second candidate.
        if (sqrDistance < nearestSqrDistance) {
            nearest = candidate;
            nearestSqrDistance = sqrDistance;
        }
    }
    return nearest;
}

} // namespace Corvane::Units::TargetingUtils
