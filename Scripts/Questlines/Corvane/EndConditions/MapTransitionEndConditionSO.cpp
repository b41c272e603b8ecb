/*
 * Ends a questline when the player arrives in a given scene. The asset creates the condition,
 * which listens to the game's map transitions once activated and raises OnConditionMet on a match.
 */
#include "Scripts/Questlines/Corvane/EndConditions/MapTransitionEndConditionSO.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Strings.h"
#include "Scripts/Questlines/Corvane/CorvaneQuestContext.h"
#include "Scripts/Questlines/Corvane/IGameEvents.h"

namespace Questlines::Corvane::EndConditions {

using namespace Engine;

namespace {

class MapTransitionEndCondition final : public Core::IQuestlineEndCondition {
public:
    // Lowered once here, so each transition lowers only its own name: "Harbor" and "HARBOR" both
    // match "harbor".
    MapTransitionEndCondition(IGameEvents& events, std::string_view targetSceneName)
        : _events(&events), _targetSceneName(Strings::ToLowerAscii(targetSceneName)) {}

    void Activate() override { _events->OnMapTransitioned.Add(this, &MapTransitionEndCondition::HandleTransition); }

private:
    void HandleTransition(const std::string& destinationScene) {
        if (Strings::ToLowerAscii(destinationScene) == _targetSceneName) {
            OnConditionMet.Raise();
        }
    }

    IGameEvents* _events;
    std::string _targetSceneName;
};

// Never raises OnConditionMet, so the questline can't end early through it.
class NullEndCondition final : public Core::IQuestlineEndCondition {
public:
    void Activate() override {}
};

} // namespace

std::unique_ptr<Core::IQuestlineEndCondition>
MapTransitionEndConditionSO::CreateCondition(Core::QuestContext& context) const {
    if (const auto* const game = CorvaneQuestContext::Of(context)) {
        return std::make_unique<MapTransitionEndCondition>(game->gameEvents, targetSceneName);
    }
    Log::Warning("MapTransitionEndConditionSO: need CorvaneQuestContext.");
    // An object instead of null, so the caller can activate it like any other.
    return std::make_unique<NullEndCondition>();
}

} // namespace Questlines::Corvane::EndConditions
