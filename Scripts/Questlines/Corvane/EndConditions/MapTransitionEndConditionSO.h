#pragma once

#include "Scripts/Questlines/Core/QuestlineCondition.h"

namespace Questlines::Corvane::EndConditions {

/// Ends a questline when the player crosses to a sea.
class MapTransitionEndConditionSO final : public Core::QuestlineEndConditionSO {
public:
    std::string targetSceneName; ///< In any case.

    std::unique_ptr<Core::IQuestlineEndCondition> CreateCondition(Core::QuestContext& context) const override;
};

} // namespace Questlines::Corvane::EndConditions
