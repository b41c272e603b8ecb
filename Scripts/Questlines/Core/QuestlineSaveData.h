#pragma once

#include <string>
#include <vector>

namespace Questlines::Core {

struct QuestProgressData {
    std::string questId;
    std::string analyticsId;
    int progress = 0;

    template <class Fields>
    void DeclareFields(Fields& fields) {
        fields("questId", questId)("analyticsId", analyticsId)("progress", progress);
    }
};

/// What is saved of one questline. Each quest is named both by its GUID and by its analytics id, so that it can still
/// be found when one of them changes.
struct QuestlineSaveData {
    std::string questlineId;
    bool isStarted = false;
    bool isCompleted = false;
    bool isClosedOut = false;         ///< Ended early or left behind; every quest then counts as claimed.
    std::string lastCompletedDateUtc; ///< "2026-01-31"; empty unless it is completed.
    std::vector<std::string> completedQuestIds;
    std::vector<std::string> completedAnalyticsIds;
    std::vector<std::string> knownQuestIds; ///< All that the questline had at the time.
    std::string currentQuestId;
    std::string currentAnalyticsId;
    int currentQuestProgress = 0;
    std::vector<QuestProgressData> questsProgress; ///< Of the unclaimed quests that have any.

    template <class Fields>
    void DeclareFields(Fields& fields) {
        fields("questlineId", questlineId)("isStarted", isStarted)("isCompleted", isCompleted);
        fields("isClosedOut", isClosedOut)("lastCompletedDateUtc", lastCompletedDateUtc);
        fields("completedQuestIds", completedQuestIds)("completedAnalyticsIds", completedAnalyticsIds);
        fields("knownQuestIds", knownQuestIds);
        fields("currentQuestId", currentQuestId)("currentAnalyticsId", currentAnalyticsId);
        fields("currentQuestProgress", currentQuestProgress)("questsProgress", questsProgress);
    }
};

} // namespace Questlines::Core
