/*
 * Turns an authored questline into what the rest of the code needs: a start condition, a flat list
 * of quest identities, and errors for ids that clash. Validate works on the same QuestIdentities
 * list that other callers get, so empty quest slots never reach its duplicate check.
 */
#include "Scripts/Questlines/Core/QuestlineSO.h"

#include "Engine/Core/Log.h"
#include "Scripts/Questlines/Core/Conditions/SimpleStartConditions.h"
#include "Scripts/Questlines/Core/QuestData.h"
#include "Scripts/Questlines/Progression/QuestlineRestorePlanner.h"

#include <fmt/format.h>

namespace Questlines::Core {

using namespace Engine;
using Progression::QuestIdentity;
using Progression::QuestlineRestorePlanner::FindRepeated;

std::unique_ptr<IQuestlineStartCondition> QuestlineSO::CreateStartCondition(QuestContext& context) const {
    return startCondition != nullptr ? startCondition->CreateCondition(context)
                                     : std::make_unique<ImmediateStartCondition>();
}

void QuestlineSO::RemoveQuestAt(int index) {
    // The signed size keeps the comparison with a negative index correct. With three quests, 0 to
    // 2 erase and -1 or 3 do nothing; later quests move down one.
    if (index >= 0 && index < std::ssize(quests)) {
        quests.erase(quests.begin() + index);
    }
}

std::vector<QuestIdentity> QuestlineSO::QuestIdentities() const {
    std::vector<QuestIdentity> identities;
    for (const auto& quest : quests) {
        // Empty slots are dropped, so positions can differ from those in quests: A, empty, B
        // yields A, B.
        if (quest != nullptr) {
            identities.push_back({quest->questId, quest->analyticsId, quest->TargetCount(),
                                  quest->trackWhilePending || TracksQuestsInParallel()});
        }
    }
    return identities;
}

void QuestlineSO::Validate() const {
    const std::vector<QuestIdentity> identities = QuestIdentities();
    // The "Id" in this message is analyticsId; the "GUID" below is questId.
    if (const auto ids = FindRepeated(identities, &QuestIdentity::analyticsId); !ids.empty()) {
        Log::Error(
            fmt::format("[Questlines] '{}' has duplicate quest Ids: {}. Give every quest a unique Id in the sheet.",
                        questlineId, fmt::join(ids, ", ")));
    }
    if (const auto guids = FindRepeated(identities, &QuestIdentity::questId); !guids.empty()) {
        Log::Error(fmt::format("[Questlines] '{}' has duplicate quest GUIDs: {}. This corrupts progress restore.",
                               questlineId, fmt::join(guids, ", ")));
    }
}

} // namespace Questlines::Core
