#pragma once

#include "Engine/Scene/Time.h"
#include "Scripts/Questlines/Core/QuestlineRunner.h"

namespace Questlines::Core {

/// Plays a questline that starts over once it was completed on an earlier day.
class DailyQuestlineRunner final : public QuestlineRunner {
public:
    using QuestlineRunner::QuestlineRunner;

    /// Takes the place of Init. The save is reset where it stands, and not written.
    void CheckDailyReset(QuestContext& context, QuestlineSaveData* saveData, IQuestlinesSaveProvider* saveProvider) {
        if (saveData != nullptr && !saveData->lastCompletedDateUtc.empty() &&
            saveData->lastCompletedDateUtc != Engine::Time::UtcNow().ToDateText()) {
            *saveData = {.questlineId = saveData->questlineId,
                         .lastCompletedDateUtc = saveData->lastCompletedDateUtc,
                         .knownQuestIds = saveData->knownQuestIds};
        }
        Init(context, saveData, saveProvider);
    }
};

} // namespace Questlines::Core
