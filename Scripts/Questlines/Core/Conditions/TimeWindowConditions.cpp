/*
 * Turns authored UTC date texts into conditions that compare the clock with a window once, inside
 * Activate. Start and end conditions share one template and differ in how unusable dates are
 * filled in.
 */
#include "Scripts/Questlines/Core/Conditions/TimeWindowConditions.h"

#include "Engine/Scene/Time.h"

namespace Questlines::Core {

using namespace Engine;

namespace {

constexpr DateTime Earliest{0};
constexpr DateTime Latest{DateTime::MaxTicks};

template <class Base>
class TimeWindowCondition final : public Base {
public:
    TimeWindowCondition(DateTime from, DateTime to) : _from(from), _to(to) {}

    // Both bounds count as inside. The explicit this is needed because OnConditionMet belongs to a
    // base that depends on the template argument.
    void Activate() override {
        const DateTime now = Time::UtcNow();
        if (_from <= now && now <= _to) {
            this->OnConditionMet.Raise();
        }
    }

private:
    DateTime _from;
    DateTime _to;
};

using TimeWindowStartCondition = TimeWindowCondition<IQuestlineStartCondition>;
using TimeWindowEndCondition = TimeWindowCondition<IQuestlineEndCondition>;

} // namespace

std::unique_ptr<IQuestlineStartCondition> TimeWindowStartConditionSO::CreateCondition(QuestContext&) const {
    // An unreadable end becomes tick 0, which the present has long passed, so the window never
    // opens. An unreadable start becomes tick 0 too, which leaves that side open.
    const DateTime end = endDateUtc.empty() ? Latest : DateTime::Parse(endDateUtc).value_or(Earliest);
    return std::make_unique<TimeWindowStartCondition>(DateTime::Parse(startDateUtc).value_or(Earliest), end);
}

std::unique_ptr<IQuestlineEndCondition> TimeWindowEndConditionSO::CreateCondition(QuestContext&) const {
    // Without a readable date the window shrinks to the last possible tick.
    return std::make_unique<TimeWindowEndCondition>(DateTime::Parse(endDateUtc).value_or(Latest), Latest);
}

} // namespace Questlines::Core
