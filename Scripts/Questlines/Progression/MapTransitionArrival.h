#pragma once

#include "Scripts/Questlines/Core/QuestlineSaveData.h"

#include <optional>

namespace Questlines::Core::Progression::MapTransitionArrival {

/// Whether the player is past a gate. Location ids rise along the chain of seas.
inline bool HasAlreadyArrived(std::optional<int> resolvedDestinationLocationId, int currentLocationId,
                              const QuestlineSaveData* transitionSave) {
    return (resolvedDestinationLocationId && currentLocationId >= *resolvedDestinationLocationId) ||
           (transitionSave != nullptr && (transitionSave->isClosedOut || transitionSave->isCompleted));
}

} // namespace Questlines::Core::Progression::MapTransitionArrival
