/*
 * Answers from the live game at each call, by the active scene's name, the questline runners and
 * the widgets on screen; nothing is remembered between calls.
 */
#include "Tools/Drive/Autoplay/Goal.h"

#include "Engine/Scene/SceneManager.h"
#include "Scripts/Questlines/Core/QuestlineRunner.h"
#include "Scripts/Questlines/Core/QuestlineSO.h"
#include "Scripts/Questlines/Core/QuestlinesCoordinator.h"
#include "Tools/Drive/Widgets.h"

namespace Drive::Autoplay {

using namespace Engine;

namespace {

/// The questline whose end is the end of the campaign.
constexpr std::string_view LastQuestline = "third_sea";

} // namespace

bool IsCampaignEnded() {
    if (SceneManager::ActiveSceneName() != "Map_3") {
        return false;
    }
    // Looked up only once the scene has matched, as it comes from that scene's own container; with
    // no runners the answer is false.
    const auto& coordinator = SceneManager::SceneContainer().Resolve<Questlines::Core::QuestlinesCoordinator>();
    return std::ranges::any_of(coordinator.Runners(), [](const auto& runner) {
        return runner->Questline().questlineId == LastQuestline && runner->IsCompleted();
    });
}

bool IsReached(Goal goal) {
    const std::string& scene = SceneManager::ActiveSceneName();
    // Scenes are matched by equality, not by order: with Map_3 active, Goal::Map_2 counts as not
    // reached.
    switch (goal) {
    case Goal::Tutorial:
        return scene == "Map_1";
    case Goal::Map_2:
        return scene == "Map_2";
    case Goal::Map_3:
        return scene == "Map_3";
    case Goal::End:
        // Holds only while ComingSoon is visible, so it can turn false again.
        return IsCampaignEnded() && Widgets::IsVisible("ComingSoon");
    }
    return false;
}

} // namespace Drive::Autoplay
