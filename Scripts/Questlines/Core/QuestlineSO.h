#pragma once

#include "Scripts/Questlines/Core/QuestlineCondition.h"
#include "Scripts/Questlines/Progression/QuestlineRestorePlan.h"

#include <vector>

namespace Questlines::Core {

class QuestData;

/// Only Daily behaves differently: once completed, it starts over on a later day.
enum class QuestlineType { Main, Weekly, Event, Daily };

/// A chain of quests as it is authored.
class QuestlineSO : public Engine::DataAsset {
public:
    std::string questlineId; ///< Saves store it.
    QuestlineType type = QuestlineType::Main;
    int priority = 0;
    bool hideFromHUD = false;
    std::shared_ptr<const QuestlineStartConditionSO> startCondition; ///< Without one it starts at once.
    std::shared_ptr<const QuestlineEndConditionSO> endCondition;     ///< Closes it early, without rewards.
    std::vector<std::shared_ptr<const QuestData>> quests;

    virtual bool HideFromHUD() const { return hideFromHUD; }

    /// Whether all of its quests count while they wait for their turn.
    virtual bool TracksQuestsInParallel() const { return false; }

    std::unique_ptr<IQuestlineStartCondition> CreateStartCondition(QuestContext& context) const;

    /// An index that is no quest's is ignored.
    void RemoveQuestAt(int index);

    /// Of every quest that is there, in order.
    std::vector<Progression::QuestIdentity> QuestIdentities() const;

    /// For authoring: logs an error for ids and GUIDs that several quests share.
    void Validate() const;
};

} // namespace Questlines::Core
