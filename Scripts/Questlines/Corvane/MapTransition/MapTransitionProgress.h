#pragma once

#include "Scripts/Questlines/Core/QuestHandle.h"

namespace Questlines::Corvane::MapTransition {

/// How a gate judges its requirements.
class MapTransitionProgress {
public:
    /// Only the current quest can become ready, so the others are judged by their count.
    static bool IsSatisfied(Engine::Ref<Core::QuestHandle> handle) {
        if (!handle) {
            return false;
        }
        return handle->State() == Core::QuestState::ReadyToClaim || handle->State() == Core::QuestState::Claimed ||
               handle->CurrentProgress() >= handle->TargetCount();
    }
};

} // namespace Questlines::Corvane::MapTransition
