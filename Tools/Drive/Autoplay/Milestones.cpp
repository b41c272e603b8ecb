#include "Tools/Drive/Autoplay/Milestones.h"

#include "Engine/Core/Enum.h"
#include "Engine/Scene/SceneManager.h"
#include "Scripts/Data/ItemData.h"
#include "Scripts/Economy/Core/CurrencyModel.h"
#include "Scripts/Questlines/Core/QuestData.h"
#include "Scripts/Questlines/Core/QuestHandle.h"
#include "Scripts/Questlines/Core/QuestlineRunner.h"
#include "Scripts/Questlines/Core/QuestlineSO.h"
#include "Scripts/Questlines/Core/QuestlinesCoordinator.h"
#include "Scripts/Saves/ShipSaveData.h"
#include "Scripts/Saves/ShipsSave.h"
#include "Scripts/Saves/TutorialSave.h"
#include "Scripts/Saves/WeaponsSave.h"
#include "Tools/Drive/Autoplay/BoardingLesson.h"
#include "Tools/Drive/Autoplay/FirstVoyage.h"
#include "Tools/Drive/Autoplay/Goal.h"
#include "Tools/Drive/Driver.h"
#include "Tools/Drive/Widgets.h"

namespace Drive::Autoplay {

using namespace Engine;
using Corvane::Saves::TutorialType;

namespace {

/// Scenes that a player never sees as a place.
constexpr std::array BackstageScenes{"Bootstrap", ""};

} // namespace

bool Milestones::Look() {
    _hasProgressed = false;
    if (!_steppedAt) {
        _steppedAt = _driver->GetClock().Elapsed();
    }
    LookAtScene();
    LookAtLessons();
    LookAtQuests();
    LookAtPurse();
    LookAtPurchases();
    return _hasProgressed;
}

std::string Milestones::FormatTime(double seconds) {
    const int whole = static_cast<int>(seconds);
    const int hours = whole / 3600;
    return hours > 0 ? fmt::format("{}:{:02}:{:02}", hours, whole / 60 % 60, whole % 60)
                     : fmt::format("{:02}:{:02}", whole / 60, whole % 60);
}

void Milestones::Print(const std::string& what) {
    *_out << FormatTime(_driver->GetClock().Elapsed()) << ' ' << what << std::endl;
    ++_count;
    _hasProgressed = true;
}

void Milestones::LookAtScene() {
    const std::string& scene = SceneManager::ActiveSceneName();
    if (std::ranges::find(BackstageScenes, scene) == BackstageScenes.end() && _reachedScenes.insert(scene).second) {
        Print(scene + " reached");
    }
    // A gate with nothing beyond it yet says so in its list: the end of the campaign as it stands, once its questline
    // is done. A berth that takes in a ship at work near by before then shows the same list.
    if (IsCampaignEnded() && Widgets::IsVisible("ComingSoon") && !std::exchange(_isComingSoonRead, true)) {
        Print(scene + "'s gate read: coming soon");
    }
}

void Milestones::LookAtLessons() {
    const auto& save = _driver->Resolve<Corvane::Saves::TutorialSave>();
    for (const TutorialType lesson : EnumValues<TutorialType>) {
        if (save.IsTutorialCompleted(lesson) && _learntLessons.insert(std::string(EnumName(lesson))).second) {
            Print(fmt::format("{} lesson done", EnumName(lesson)));
        }
    }
}

void Milestones::LookAtPurse() {
    // Coins spent are a purchase made, which counts as much as a quest done and has its line; coins won are not, or any
    // fight would.
    const auto& wallet = _driver->Resolve<Corvane::Economy::CurrencyModel>();
    const int coins = wallet.TryGetValue(Corvane::Economy::CurrencyType::Coins).value_or(0);
    if (const int before = std::exchange(_coins, coins); before > coins) {
        Print(fmt::format("{} coins spent", before - coins));
        Step();
    }
}

void Milestones::LookAtQuests() {
    std::string progress =
        fmt::format("voyage {}; boarding lesson {};", FirstVoyage::CurrentStage(), BoardingLesson::CurrentStage());
    for (const auto& runner : _driver->Resolve<Questlines::Core::QuestlinesCoordinator>().Runners()) {
        const Questlines::Core::QuestlineSO& questline = runner->Questline();
        const std::string& id = questline.questlineId;
        if (!runner->IsStarted()) {
            continue;
        }
        const int index =
            runner->IsCompleted() ? static_cast<int>(questline.quests.size()) : runner->CurrentQuestIndex();
        const auto [known, isNew] = _questIndexes.try_emplace(id, index);
        for (int done = known->second; done < index; ++done) {
            Print(fmt::format("{} done ({})", questline.quests.at(done)->analyticsId, id));
            Step();
        }
        known->second = std::max(known->second, index);
        if (runner->IsCompleted() && _endedQuestlines.insert(id).second) {
            Print(id + " ended");
        }
        if (const auto quest = runner->CurrentQuest(); quest && !runner->IsCompleted()) {
            progress += fmt::format(" {} {} {}/{} {};", id, quest->Data().analyticsId, quest->CurrentProgress(),
                                    quest->TargetCount(), EnumName(quest->State()));
        }
    }
    if (std::exchange(_progress, progress) != progress) {
        _hasProgressed = true;
    }
}

void Milestones::LookAtPurchases() {
    // A gun or ship bought, or one of them upgraded, is a player getting on as much as a quest done is.
    std::string owned;
    for (const auto& gun : _driver->Resolve<Corvane::Saves::WeaponsSave>().OwnedWeapons()) {
        owned += fmt::format("{} {};", gun->id, gun->level);
    }
    for (const auto& ship : _driver->Resolve<Corvane::Saves::ShipsSave>().OwnedShips()) {
        owned += ship->id;
        for (const auto& stat : ship->stats) {
            owned += fmt::format(" {}", stat->level);
        }
        owned += ";";
    }
    if (std::exchange(_owned, owned) != owned) {
        _hasProgressed = true;
        Step();
    }
}

void Milestones::Step() {
    const double now = _driver->GetClock().Elapsed();
    if (now - *_steppedAt > _longestWait) {
        _longestWait = now - *_steppedAt;
        _longestWaitEnd = now;
    }
    _steppedAt = now;
}

} // namespace Drive::Autoplay
