/*
 * Picks one thing to do per act and keeps a sentence about it for Intent(). The two lesson scenes
 * go straight to their own pilots, whose Sail lets the time pass. Everything else goes through
 * Decide, where the first match wins: a loading curtain, a button that wants an answer, a quest's
 * reward, then the captain for port or sea. Decide has no wait of its own, so Act adds one after
 * it.
 */
#include "Tools/Drive/Autoplay/Captain.h"

#include "Engine/Scene/SceneManager.h"
#include "Scripts/Questlines/Core/QuestHandle.h"
#include "Tools/Drive/Autoplay/Lookout.h"
#include "Tools/Drive/Driver.h"
#include "Tools/Drive/Widgets.h"

namespace Drive::Autoplay {

using namespace Engine;

namespace {

constexpr double MomentSeconds = 0.25;

/// What asks for an answer anywhere: a captured ship's hold is taken as it is, and no ad is watched.
constexpr std::pair<std::string_view, std::string_view> Answers[] = {
    {"TakeLoot", "taking the loot of a captured ship"},
    {"GiveUp", "giving up after being sunk"},
    {"Later", "putting off a rating of the game"},
    {"CloseAd", "closing an advertisement"},
};

} // namespace

void Captain::Act() {
    const std::string& scene = SceneManager::ActiveSceneName();
    // Behind the curtain a lesson scene falls through to Decide, which lets go of the stick.
    if (scene == "Tutorial" && !Widgets::IsVisible("LoadingCurtain")) {
        _intent = fmt::format("sailing the first voyage, in its lesson {}", FirstVoyage::CurrentStage());
        _voyage.Sail();
        return;
    }
    if (scene == "BoardingTutorial" && !Widgets::IsVisible("LoadingCurtain")) {
        _intent = fmt::format("taking the boarding lesson, in its stage {}", BoardingLesson::CurrentStage());
        _boardingLesson.Sail();
        return;
    }
    _intent = Decide();
    _driver->Wait(MomentSeconds);
}

std::string Captain::Decide() {
    const std::string& scene = SceneManager::ActiveSceneName();
    if (Widgets::IsVisible("LoadingCurtain")) {
        _driver->Touch().Release();
        return "waiting for " + scene + " to load";
    }
    // The exchange stores the scene as it compares, so coming from a Map_ scene to Port runs this
    // once and the next act in Port skips it. IsOutgunned is read before the sea captain's own
    // Arrive.
    if (std::exchange(_scene, scene) != scene && scene == "Port") {
        _port.Arrive();
        _port.SetOutgunned(_sea.IsOutgunned());
        _sea.Arrive();
    }
    for (const auto& [button, what] : Answers) {
        if (Widgets::TapPoint(button)) {
            _driver->Touch().Release();
            _driver->Touch().Tap(button);
            if (button == "GiveUp" && Armourer::IsBossAhead()) {
                _sea.LoseTryAtBoss();
            }
            return std::string(what);
        }
    }
    if (TryClaimQuest()) {
        return "claiming a quest's reward";
    }
    if (scene == "Port") {
        return _port.Act();
    }
    if (scene.starts_with("Map_")) {
        return _sea.Act();
    }
    return "waiting in " + scene;
}

// A finished quest is not enough: while its button cannot be tapped this returns false, and play
// goes on.
bool Captain::TryClaimQuest() {
    const auto quests = Lookout::Quests();
    const bool isAnyToClaim = std::ranges::any_of(
        quests, [](const auto& quest) { return quest->State() == Questlines::Core::QuestState::ReadyToClaim; });
    if (!isAnyToClaim || !Widgets::TapPoint("Quest")) {
        return false;
    }
    _driver->Touch().Tap("Quest");
    return true;
}

} // namespace Drive::Autoplay
