#pragma once

#include "Scripts/Questlines/Core/QuestlineCondition.h"

namespace Questlines::Core {

class QuestlineSO;

/// Starts a questline when another one is completed.
class PreviousQuestlineCompletedConditionSO final : public QuestlineStartConditionSO {
public:
    const QuestlineSO* previous = nullptr;

    std::unique_ptr<IQuestlineStartCondition> CreateCondition(QuestContext& context) const override;
};

} // namespace Questlines::Core
