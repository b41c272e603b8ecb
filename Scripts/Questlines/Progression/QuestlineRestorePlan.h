#pragma once

#include <string>
#include <vector>

namespace Questlines::Core::Progression {

/// What the planner needs to know of a quest.
struct QuestIdentity {
    std::string questId;
    std::string analyticsId;
    int targetCount = 1;
    bool trackWhilePending = false;
};

enum class QuestRestoreState {
    Claimed,
    ClosedOut, ///< Added behind the player, who gets no reward for it.
    Current,
    Pending,
};

struct QuestRestoreEntry {
    int index = 0;
    std::string questId;
    std::string analyticsId;
    QuestRestoreState state = QuestRestoreState::Pending;
    int restoredProgress = 0;
    bool matchedByAnalyticsId = false; ///< It counts as claimed only through that.

    std::string ToString() const;
};

/// What a save means for each quest that the questline has today.
struct QuestlineRestorePlan {
    std::vector<QuestRestoreEntry> entries;
    int currentIndex = 0; ///< The number of quests, when none is current.
    bool isStarted = false;
    bool isCompleted = false;
    std::vector<std::string> closedOutQuestIds;
    std::vector<std::string> ambiguousAnalyticsIds; ///< Each is used by several quests, so it identifies none.

    const QuestRestoreEntry* Current() const { return isCompleted ? nullptr : &entries.at(currentIndex); }
    QuestRestoreState StateAt(int index) const { return entries.at(index).state; }
};

} // namespace Questlines::Core::Progression
