/*
 * Holds a questline back until the runner of another one reports completion. CreateCondition finds
 * that runner through the coordinator offered by the context and hands it to a small condition
 * object. Activate then either fires at once or subscribes to the runner, and HandleCompleted
 * passes the news on through OnConditionMet. Listeners therefore have to be attached to
 * OnConditionMet before Activate is called.
 */
#include "Scripts/Questlines/Core/Conditions/PreviousQuestlineCompletedConditionSO.h"

#include "Engine/Core/Log.h"
#include "Scripts/Questlines/Core/Conditions/SimpleStartConditions.h"
#include "Scripts/Questlines/Core/QuestContext.h"
#include "Scripts/Questlines/Core/QuestlineRunner.h"
#include "Scripts/Questlines/Core/QuestlineSO.h"
#include "Scripts/Questlines/Core/QuestlinesCoordinator.h"

namespace Questlines::Core {

using namespace Engine;

namespace {

class PreviousQuestlineCompletedCondition final : public IQuestlineStartCondition {
public:
    explicit PreviousQuestlineCompletedCondition(Ref<QuestlineRunner> previous) : _previous(previous) {}

    // OnCompleted is no help if it was raised before this call, so the completed state is asked
    // for first. With a null runner neither branch applies and the condition stays unmet.
    void Activate() override {
        if (_previous && _previous->IsCompleted()) {
            OnConditionMet.Raise();
        } else if (_previous) {
            _previous->OnCompleted.Add(this, &PreviousQuestlineCompletedCondition::HandleCompleted);
        }
    }

private:
    void HandleCompleted() {
        // Unsubscribed before raising, so that a later OnCompleted of the same runner does not
        // fire this again.
        _previous->OnCompleted.RemoveAll(this);
        OnConditionMet.Raise();
    }

    Ref<QuestlineRunner> _previous;
};

} // namespace

std::unique_ptr<IQuestlineStartCondition>
PreviousQuestlineCompletedConditionSO::CreateCondition(QuestContext& context) const {
    const auto* const provider = dynamic_cast<IQuestlineCoordinatorProvider*>(&context);
    if (provider == nullptr) {
        Log::Warning("PreviousQuestlineCompletedCondition: QuestContext does not implement, "
                     "IQuestlineCoordinatorProvider: condition will not be activated ");
        return std::make_unique<ImmediateStartCondition>();
    }

    const std::string previousId = previous != nullptr ? previous->questlineId : "";
    const Ref<QuestlineRunner> runner =
        provider->Coordinator() ? provider->Coordinator()->GetRunner(previousId) : nullptr;
    if (!runner) {
        Log::Error("PreviousQuestlineCompletedCondition: no runner for '" + previousId +
                   "', so nothing will ever start the questline waiting on it. Is it registered with the coordinator?");
    }
    return std::make_unique<PreviousQuestlineCompletedCondition>(runner);
}

} // namespace Questlines::Core
