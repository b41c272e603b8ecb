#pragma once

#include "Scripts/Questlines/Core/QuestlineCondition.h"

namespace Questlines::Core {

// Dates are UTC, "2026-01-31" with or without a time of day. There is no timer: they are looked at when the runners
// are built.

/// Starts a questline between two dates. An empty one leaves that side open; an unreadable end closes it for good.
class TimeWindowStartConditionSO final : public QuestlineStartConditionSO {
public:
    std::string startDateUtc;
    std::string endDateUtc;

    std::unique_ptr<IQuestlineStartCondition> CreateCondition(QuestContext& context) const override;
};

/// Ends a questline from a date on.
class TimeWindowEndConditionSO final : public QuestlineEndConditionSO {
public:
    std::string endDateUtc;

    std::unique_ptr<IQuestlineEndCondition> CreateCondition(QuestContext& context) const override;
};

} // namespace Questlines::Core
