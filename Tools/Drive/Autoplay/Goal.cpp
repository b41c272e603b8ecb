#include "Tools/Drive/Autoplay/Goal.h"

#include "Engine/Scene/SceneManager.h"
#include "Scripts/Questlines/Core/QuestlineRunner.h"
#include "Scripts/Questlines/Core/QuestlineSO.h"
#include "Scripts/Questlines/Core/QuestlinesCoordinator.h"

namespace Drive::Autoplay {

using namespace Engine;

namespace {

/// The questline whose end is the end of the campaign.
constexpr std::string_view LastQuestline = "third_sea";

bool IsLastQuestlineCompleted() {
    const auto& coordinator = SceneManager::SceneContainer().Resolve<Questlines::Core::QuestlinesCoordinator>();
    return std::ranges::any_of(coordinator.Runners(), [](const auto& runner) {
        return runner->Questline().questlineId == LastQuestline && runner->IsCompleted();
    });
}

} // namespace

bool IsReached(Goal goal) {
    const std::string& scene = SceneManager::ActiveSceneName();
    switch (goal) {
    case Goal::Tutorial:
        return scene == "Map_1";
    case Goal::Map_2:
        return scene == "Map_2";
    case Goal::Map_3:
        return scene == "Map_3";
    case Goal::End:
        return scene == "Map_3" && IsLastQuestlineCompleted();
    }
    return false;
}

} // namespace Drive::Autoplay
