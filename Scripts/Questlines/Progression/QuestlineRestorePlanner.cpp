/*
 * Turns a save into one entry per quest, in the order of today's list. Build first collects the
 * analytics ids that several quests share, so that the matcher can refuse them, then finds how far
 * the player had come, and last walks the quests once to give each its state. The matcher only
 * holds references to the save copy and to the plan's id list, so both must outlive it.
 */
#include "Scripts/Questlines/Progression/QuestlineRestorePlanner.h"

#include "Engine/Core/Math.h"

#include <algorithm>

namespace Questlines::Core::Progression::QuestlineRestorePlanner {

using namespace Engine;

namespace {

/// An empty id is nobody's.
bool IsListed(const std::vector<std::string>& ids, const std::string& id) {
    return !id.empty() && std::ranges::find(ids, id) != ids.end();
}

/// Answers what a save says about one quest.
class SaveMatcher {
public:
    SaveMatcher(const QuestlineSaveData& save, const std::vector<std::string>& ambiguousIds)
        : _save(save), _ambiguousIds(ambiguousIds) {}

    bool IsCompletedByGuid(const QuestIdentity& quest) const {
        return IsListed(_save.completedQuestIds, quest.questId);
    }

    bool IsCompleted(const QuestIdentity& quest) const {
        return IsCompletedByGuid(quest) ||
               (HasUsableAnalyticsId(quest) && IsListed(_save.completedAnalyticsIds, quest.analyticsId));
    }

    bool IsKnown(const QuestIdentity& quest) const { return IsListed(_save.knownQuestIds, quest.questId); }

    /// Where the player stands: at the saved current quest, or else just past the last completed one.
    size_t FindFrontier(const std::vector<QuestIdentity>& quests) const {
        // The saved current quest wins as soon as it is met, even if later quests are completed.
        // Without it, gaps do not matter: if only the first and third of three quests are
        // completed, the result is 3. With no match at all it is 0.
        size_t pastCompleted = 0;
        for (size_t index = 0; index < quests.size(); ++index) {
            if (IsNamedBy(quests[index], _save.currentQuestId, _save.currentAnalyticsId)) {
                return index;
            }
            if (IsCompleted(quests[index])) {
                pastCompleted = index + 1;
            }
        }
        return pastCompleted;
    }

    int ResolveProgress(const QuestIdentity& quest) const {
        // The target may be lower now than when the progress was saved: 8 saved against a target
        // of 5 gives 5.
        return Math::Clamp(SavedProgress(quest), 0, quest.targetCount);
    }

private:
    bool HasUsableAnalyticsId(const QuestIdentity& quest) const {
        return !quest.analyticsId.empty() && !IsListed(_ambiguousIds, quest.analyticsId);
    }

    bool IsNamedBy(const QuestIdentity& quest, const std::string& guid, const std::string& analyticsId) const {
        return (!guid.empty() && guid == quest.questId) ||
               (HasUsableAnalyticsId(quest) && analyticsId == quest.analyticsId);
    }

    int SavedProgress(const QuestIdentity& quest) const {
        // The empty analytics id lets only the GUID match here. A current quest known just by its
        // analytics id takes its progress from the list below.
        if (IsNamedBy(quest, _save.currentQuestId, {})) {
            return _save.currentQuestProgress;
        }
        for (const QuestProgressData& saved : _save.questsProgress) {
            if (IsNamedBy(quest, saved.questId, saved.analyticsId)) {
                return saved.progress;
            }
        }
        return 0;
    }

    const QuestlineSaveData& _save;
    const std::vector<std::string>& _ambiguousIds;
};

} // namespace

QuestlineRestorePlan Build(const std::vector<QuestIdentity>& quests, const QuestlineSaveData* save) {
    const QuestlineSaveData saved = save != nullptr ? *save : QuestlineSaveData();
    // These values describe a questline with no open quest, and they stand if the loop finds none.
    // An empty quest list therefore counts as completed, with index 0.
    QuestlineRestorePlan plan{.currentIndex = static_cast<int>(quests.size()),
                              .isStarted = saved.isStarted || saved.isClosedOut,
                              .isCompleted = true,
                              .ambiguousAnalyticsIds = FindRepeated(quests, &QuestIdentity::analyticsId)};
    const SaveMatcher matcher(saved, plan.ambiguousAnalyticsIds);
    const size_t frontier = matcher.FindFrontier(quests);

    for (size_t index = 0; index < quests.size(); ++index) {
        const QuestIdentity& quest = quests[index];
        // Claimed and closed out entries keep the full target as their progress; only open ones
        // replace it.
        QuestRestoreEntry entry{static_cast<int>(index), quest.questId, quest.analyticsId, QuestRestoreState::Claimed,
                                quest.targetCount};
        if (saved.isClosedOut || matcher.IsCompleted(quest)) {
            entry.matchedByAnalyticsId = !saved.isClosedOut && !matcher.IsCompletedByGuid(quest);
            plan.isStarted = true;
        } else if (index < frontier && !matcher.IsKnown(quest)) {
            // If a new quest is inserted between a completed one and the current one, the frontier
            // is 2 and the new quest, at index 1, is closed out. A known but uncompleted quest at
            // that place stays open instead, and becomes the current one.
            entry.state = QuestRestoreState::ClosedOut;
            plan.closedOutQuestIds.push_back(quest.questId);
        } else {
            // The exchange yields true only for the first open quest, so no plan has two current
            // ones.
            const bool isFirstOpen = std::exchange(plan.isCompleted, false);
            entry.state = isFirstOpen ? QuestRestoreState::Current : QuestRestoreState::Pending;
            entry.restoredProgress = matcher.ResolveProgress(quest);
            plan.currentIndex = std::min(plan.currentIndex, entry.index);
        }
        plan.entries.push_back(std::move(entry));
    }
    return plan;
}

std::vector<std::string> FindRepeated(const std::vector<QuestIdentity>& quests, std::string QuestIdentity::*id) {
    std::vector<std::string> seen;
    std::vector<std::string> repeated;
    for (const QuestIdentity& quest : quests) {
        // Empty ids do enter the seen list, but IsListed denies them, so they are never reported.
        if (IsListed(seen, quest.*id) && !IsListed(repeated, quest.*id)) {
            repeated.push_back(quest.*id);
        }
        seen.push_back(quest.*id);
    }
    return repeated;
}

} // namespace Questlines::Core::Progression::QuestlineRestorePlanner
