#include "Engine/Core/Json.h"
#include "Scripts/Game/GameSettings.h"
#include "Scripts/Port/ShipGranter.h"
#include "Scripts/Questlines/Core/QuestData.h"
#include "Scripts/Questlines/Core/QuestHandle.h"
#include "Scripts/Questlines/Core/QuestlineRunner.h"
#include "Scripts/Questlines/Core/QuestlinesCoordinator.h"
#include "Scripts/Questlines/Corvane/MapTransition/MapTransitionDockZone.h"
#include "Scripts/Questlines/Corvane/MapTransition/MapTransitionQuestlineSO.h"
#include "Scripts/Questlines/Corvane/Quests/BuyShipQuestData.h"
#include "Scripts/Saves/Core/ISavable.h"
#include "Scripts/Saves/Core/SaveService.h"
#include "Scripts/Saves/ShipsSave.h"
#include "Scripts/Services/Location/ILocationService.h"
#include "Scripts/Ship/Data/ShipModel.h"
#include "Tools/Drive/Command.h"
#include "Tools/Drive/Driver.h"
#include "Tools/Drive/SaveJournal.h"
#include "Tools/Drive/Widgets.h"

namespace Drive {

using namespace Engine;
using Questlines::Corvane::MapTransition::MapTransitionDockZone;

namespace {

constexpr double LongestCrossing = 120.0; ///< Seconds, from port or sea to the next sea with its curtain gone.

bool IsSettled(std::string_view scene) {
    return SceneManager::ActiveSceneName() == scene && !Widgets::IsVisible("LoadingCurtain");
}

void AwaitSettled(Driver& driver, const std::string& scene) {
    if (!driver.RunUntil([&] { return IsSettled(scene); }, LongestCrossing)) {
        throw std::runtime_error(
            fmt::format("\"{}\" did not open, the game is in \"{}\"", scene, SceneManager::ActiveSceneName()));
    }
}

/// Owns the ships that the gate asks for, unless they are owned already, and counts its other tasks as done, as a
/// player who had earned them would. A ship got so is bought as at the shipyard: it sails, with the guns of the one
/// before it.
void MeetRequirements(Driver& driver, const Questlines::Corvane::MapTransition::MapTransitionQuestlineSO& gate) {
    auto& ships = driver.Resolve<Corvane::Saves::ShipsSave>();
    const auto& settings = driver.Resolve<Corvane::Game::GameSettings>();
    const Ref<Questlines::Core::QuestlineRunner> runner =
        driver.Resolve<Questlines::Core::QuestlinesCoordinator>().GetRunner(gate.questlineId);
    for (const auto& quest : gate.quests) {
        if (const auto* const purchase =
                dynamic_cast<const Questlines::Corvane::Quests::BuyShipQuestData*>(quest.get());
            purchase != nullptr && purchase->targetModel != nullptr &&
            !ships.TryGetShipByID(purchase->targetModel->id)) {
            const auto sailing = ships.GetSelectedShipData();
            Corvane::Port::ShipGranter(ships).GrantShip(*purchase->targetModel,
                                                        sailing ? settings.GetShipByID(sailing->id) : nullptr);
        }
        if (runner) {
            if (const Ref<Questlines::Core::QuestHandle> handle = runner->GetHandle(quest->questId)) {
                handle->RestoreProgress(quest->TargetCount());
            }
        }
    }
}

/// From port, or from a sea, to the next sea, through the gate's own crossing; the game saves as it goes.
void CrossGate(Driver& driver, Arguments&, std::string& answer) {
    auto& locations = driver.Resolve<Corvane::Services::Location::ILocationService>();
    const std::string sea = locations.CurrentSceneName();
    if (SceneManager::ActiveSceneName() != sea) {
        AwaitSettled(driver, "Port");
        driver.Touch().Tap("Go");
        AwaitSettled(driver, sea);
    }
    const Ref<MapTransitionDockZone> zone = FindInScene<MapTransitionDockZone>();
    if (!zone || zone->transitionQuestline == nullptr) {
        throw std::runtime_error(fmt::format("\"{}\" has no gate to a further sea", sea));
    }
    MeetRequirements(driver, *zone->transitionQuestline);
    const std::string next = zone->transitionQuestline->destinationSceneName;
    zone->CheatForceTransition();
    AwaitSettled(driver, next);
    answer = next;
}

void CheckJournal(Driver&, Arguments& arguments, std::string&) {
    SaveJournal::Check(arguments.Word());
}

/// One line per record in the store, by key: KEY REVISION JSON, the JSON on one line.
void ListStored(Driver&, Arguments&, std::string& answer) {
    std::vector<std::string> lines;
    for (const Corvane::Saves::ISavable* record : Corvane::Saves::SaveService::GetAll()) {
        if (const auto stored = Corvane::Saves::SaveService::ReadStored(record->Key())) {
            lines.push_back(fmt::format("{} {} {}", record->Key(), stored->revision,
                                        Engine::Json::Parse(stored->json, record->Key()).ToText()));
        }
    }
    std::ranges::sort(lines);
    for (const std::string& line : lines) {
        answer += (answer.empty() ? "" : "\n") + line;
    }
}

} // namespace

std::vector<Command> ProgressCommands() {
    return {
        {"cross-gate", "", "Meet the gate's requirements and cross to the next sea, from port or sea", CrossGate},
        {"check-journal", "FILE", "Fail unless the store holds every save of a --journal, at its revision or later",
         CheckJournal},
        {"stored", "", "The records in the store: KEY REVISION JSON, one line each", ListStored},
    };
}

} // namespace Drive
