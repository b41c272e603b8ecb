/*
 * Formats one plan entry as a single line of text, without its flag for an analytics id match.
 */
#include "Scripts/Questlines/Progression/QuestlineRestorePlan.h"

#include "Engine/Core/Enum.h"

namespace Questlines::Core::Progression {

using namespace Engine;

std::string QuestRestoreEntry::ToString() const {
    return fmt::format("[{}] {}/{} {} {}", index, questId, analyticsId, state, restoredProgress);
}

} // namespace Questlines::Core::Progression
