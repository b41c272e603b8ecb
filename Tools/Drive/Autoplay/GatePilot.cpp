#include "Tools/Drive/Autoplay/GatePilot.h"

#include "Engine/UI/UiListing.h"
#include "Scripts/Questlines/Core/QuestData.h"
#include "Scripts/Questlines/Core/QuestHandle.h"
#include "Scripts/Questlines/Corvane/MapTransition/MapTransitionDockZone.h"
#include "Scripts/Questlines/Corvane/Quests/TransitionMapQuestData.h"
#include "Scripts/Structures/Jetty.h"
#include "Tools/Drive/Autoplay/Goal.h"
#include "Tools/Drive/Autoplay/Helm.h"
#include "Tools/Drive/Autoplay/Lookout.h"
#include "Tools/Drive/Driver.h"
#include "Tools/Drive/Widgets.h"

namespace Drive::Autoplay {

using namespace Engine;

namespace {

constexpr std::string_view GoButton = "MapTransitionDialog/Go";
constexpr std::string_view CloseButton = "MapTransitionDialog/Close";
/// Before its berth, in metres, where the ship heads; and within how far of it an offer to let go is the gate's.
constexpr float BerthDistance = 12.0f;
constexpr float BerthReach = 80.0f;
/// Seconds for which a gate that is still shut is left alone.
constexpr double ShutSeconds = 180.0;

bool IsGoOpen() {
    const std::vector<UiEntry> go = Widgets::Named(GoButton);
    return !go.empty() && go.back().isInteractable && Widgets::TapPoint(GoButton);
}

} // namespace

bool GatePilot::IsCrossingWanted() {
    if (IsCampaignEnded()) {
        return true; // Its last gate is read, to see what lies beyond.
    }
    for (const auto& quest : Lookout::Quests()) {
        if (quest->State() == Questlines::Core::QuestState::Active &&
            dynamic_cast<const Questlines::Corvane::Quests::TransitionMapQuestData*>(&quest->Data()) != nullptr) {
            return true;
        }
    }
    return false;
}

std::optional<std::string> GatePilot::AnswerDialog() {
    if (!Widgets::IsVisible("MapTransitionDialog")) {
        return std::nullopt;
    }
    _helm->LetGo();
    // At the end it is what the campaign is sailed for. Before then the berth took in a ship at work near by: the
    // list is closed, which lets it go, or it would lie there reading for good.
    if (Widgets::IsVisible("ComingSoon") && (IsCampaignEnded() || !Widgets::TapPoint(CloseButton))) {
        return "reading the gate's list: the sea beyond is coming soon";
    }
    if (Widgets::IsVisible("ComingSoon")) {
        _driver->Touch().Tap(CloseButton);
        return "closing the gate's list: the sea beyond is coming soon, and this sea's quests are still to do";
    }
    if (IsGoOpen()) {
        _driver->Touch().Tap(GoButton);
        return "crossing the gate to the next sea";
    }
    _shutAt = _driver->GetClock().Elapsed();
    if (Widgets::TapPoint(CloseButton)) {
        _driver->Touch().Tap(CloseButton);
    }
    return "closing the gate's list: it is still shut";
}

std::optional<std::string> GatePilot::Act() {
    if (!IsCrossingWanted() || _driver->GetClock().Elapsed() - _shutAt < ShutSeconds) {
        return std::nullopt;
    }
    const auto dock = FindInScene<Questlines::Corvane::MapTransition::MapTransitionDockZone>();
    const auto berth = dock ? dock->GetComponent<Corvane::Structures::Jetty>() : nullptr;
    if (!berth) {
        return std::nullopt;
    }
    const Vector3 entrance = berth->GetTransform().TransformPoint({0.0f, 0.0f, BerthDistance});
    const float distance = (entrance - Lookout::PlayerPosition()).Horizontal().Magnitude();
    if (Widgets::IsVisible("ReleaseHint") && distance < BerthReach) {
        _helm->LetGo();
        return "letting the gate's berth take the ship in";
    }
    // A fort that keeps the gate would sink the ship on the last stretch.
    const Vector3 way = _fortDetour.WayTo(entrance);
    _helm->SailTo(way);
    return fmt::format("sailing for the gate, {:.0f} m off its berth{}", distance,
                       way == entrance ? "" : ", round a fort");
}

} // namespace Drive::Autoplay
