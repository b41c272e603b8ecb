#pragma once

#include "Scripts/Questlines/Core/QuestlineCondition.h"

namespace Questlines::Core {

/// Starts a questline as soon as its runner is built.
class ImmediateStartCondition : public IQuestlineStartCondition {
public:
    void Activate() override { OnConditionMet.Raise(); }
};

/// The same. Starting over on a new day is the daily runner's business.
class DailyResetStartCondition final : public ImmediateStartCondition {};

/// Starts a questline when code says so.
class ManualStartCondition final : public IQuestlineStartCondition {
public:
    void Activate() override {}
    void Trigger() { OnConditionMet.Raise(); }
};

/// The asset of a start condition that has nothing to be authored.
template <class Condition>
class SimpleStartConditionSO final : public QuestlineStartConditionSO {
public:
    std::unique_ptr<IQuestlineStartCondition> CreateCondition(QuestContext&) const override {
        return std::make_unique<Condition>();
    }
};

using ImmediateStartConditionSO = SimpleStartConditionSO<ImmediateStartCondition>;
using DailyResetStartConditionSO = SimpleStartConditionSO<DailyResetStartCondition>;
using ManualStartConditionSO = SimpleStartConditionSO<ManualStartCondition>;

} // namespace Questlines::Core
