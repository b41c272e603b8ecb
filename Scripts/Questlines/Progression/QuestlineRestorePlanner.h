#pragma once

#include "Scripts/Questlines/Core/QuestlineSaveData.h"
#include "Scripts/Questlines/Progression/QuestlineRestorePlan.h"

namespace Questlines::Core::Progression::QuestlineRestorePlanner {

/// Matches a save, if there is one, to quests that may since have been added, removed, reordered or given new GUIDs.
QuestlineRestorePlan Build(const std::vector<QuestIdentity>& quests, const QuestlineSaveData* save);

/// The ids that are listed more than once, each once. Empty ones do not count.
std::vector<std::string> FindRepeated(const std::vector<QuestIdentity>& quests, std::string QuestIdentity::*id);

} // namespace Questlines::Core::Progression::QuestlineRestorePlanner
