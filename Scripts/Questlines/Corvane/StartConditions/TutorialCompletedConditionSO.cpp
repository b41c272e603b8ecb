/*
 * Starts a questline once a chosen tutorial is completed. The condition checks the save on
 * activation, on tutorial updates and when cloud data for the tutorial record is applied; the
 * first success ends both subscriptions and raises OnConditionMet.
 */
#include "Scripts/Questlines/Corvane/StartConditions/TutorialCompletedConditionSO.h"

#include "Engine/Core/Log.h"
#include "Scripts/Questlines/Core/Conditions/SimpleStartConditions.h"
#include "Scripts/Questlines/Corvane/CorvaneQuestContext.h"
#include "Scripts/Saves/Core/SaveEvents.h"
#include "Scripts/Saves/TutorialSave.h"

namespace Questlines::Corvane::StartConditions {

using namespace Engine;
using namespace ::Corvane::Saves;

namespace {

class TutorialCompletedCondition final : public Core::IQuestlineStartCondition {
public:
    TutorialCompletedCondition(const TutorialSave& tutorialSave, TutorialConditionType condition)
        : _tutorialSave(&tutorialSave), _condition(condition) {}

    void Activate() override {
        TutorialSave::OnUpdated().Add(this, &TutorialCompletedCondition::FireIfMet);
        SaveEvents::OnCloudDataApplied().Add(this, [this](std::string_view key) {
            if (key == SavesKeys::Tutorial) {
                FireIfMet();
            }
        });
        // The tutorial may be done already. Checking comes after subscribing, so that FireIfMet
        // can remove the handlers just added.
        FireIfMet();
    }

private:
    bool IsMet() const {
        // The order must match TutorialConditionType, whose value is the index:
        // UpgradeTutorialCompleted is 2 and picks TutorialType::Upgrade.
        constexpr std::array tutorials{TutorialType::Base, TutorialType::Equipment, TutorialType::Upgrade,
                                       TutorialType::Boarding};
        const auto index = static_cast<size_t>(_condition);
        // A value outside the table is never met; a negative one turns into a huge size_t and
        // fails the same test.
        return index < tutorials.size() && _tutorialSave->IsTutorialCompleted(tutorials[index]);
    }

    void FireIfMet() {
        if (IsMet()) {
            // Unsubscribes before raising, so a listener that causes another tutorial update can't
            // make the condition fire twice.
            TutorialSave::OnUpdated().RemoveAll(this);
            SaveEvents::OnCloudDataApplied().RemoveAll(this);
            OnConditionMet.Raise();
        }
    }

    // Not owned: the save must outlive the condition.
    const TutorialSave* _tutorialSave;
    TutorialConditionType _condition;
};

} // namespace

std::unique_ptr<Core::IQuestlineStartCondition>
TutorialCompletedConditionSO::CreateCondition(Core::QuestContext& context) const {
    if (const auto* const game = CorvaneQuestContext::Of(context)) {
        return std::make_unique<TutorialCompletedCondition>(game->tutorialSave, condition);
    }
    Log::Warning("TutorialCompletedCondition: need CorvaneQuestContext.");
    // The tutorial can't be checked without the game's save, so an immediate condition stands in
    // for one that could never be met.
    return std::make_unique<Core::ImmediateStartCondition>();
}

} // namespace Questlines::Corvane::StartConditions
