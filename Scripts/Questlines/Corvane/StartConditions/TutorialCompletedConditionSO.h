#pragma once

#include "Scripts/Questlines/Core/QuestlineCondition.h"

namespace Questlines::Corvane::StartConditions {

enum class TutorialConditionType {
    MainTutorialCompleted,
    EquipmentTutorialCompleted,
    UpgradeTutorialCompleted,
    BoardingTutorialCompleted
};

/// Starts a questline when a tutorial is completed, on this device or another.
class TutorialCompletedConditionSO final : public Core::QuestlineStartConditionSO {
public:
    TutorialConditionType condition = TutorialConditionType::MainTutorialCompleted;

    std::unique_ptr<Core::IQuestlineStartCondition> CreateCondition(Core::QuestContext& context) const override;
};

} // namespace Questlines::Corvane::StartConditions
