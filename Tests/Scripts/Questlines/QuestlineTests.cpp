/*
 * Tests how a questline finds its place again when its quest table or the calendar changes. The
 * planner is tested first on plain data, as a pure step from a saved record and a table to one
 * entry per quest. The fixture then runs small ore-counting questlines on the real coordinator.
 * Those tests share a cycle: Fill writes a table, Rebuild makes the runners from the record, Smelt
 * raises the event that trackers count, and ClaimCurrent pays. A claimed quest pays one Steel, so
 * the wallet shows how many claims went through.
 */
#include "Engine/Core/Strings.h"
#include "Scripts/Economy/Core/CurrencyModel.h"
#include "Scripts/Questlines/Core/Conditions/PreviousQuestlineCompletedConditionSO.h"
#include "Scripts/Questlines/Core/Conditions/TimeWindowConditions.h"
#include "Scripts/Questlines/Core/IQuestTracker.h"
#include "Scripts/Questlines/Core/QuestData.h"
#include "Scripts/Questlines/Core/QuestlineRunner.h"
#include "Scripts/Questlines/Core/QuestlinesCoordinator.h"
#include "Scripts/Questlines/Corvane/CorvaneQuestContext.h"
#include "Scripts/Questlines/Corvane/GameEventsService.h"
#include "Scripts/Questlines/Corvane/MapTransition/MapTransitionQuestlineSO.h"
#include "Scripts/Questlines/Corvane/Rewards/QuestRewards.h"
#include "Scripts/Questlines/Progression/QuestlineRestorePlanner.h"
#include "Scripts/Saves/Core/SaveEvents.h"
#include "Scripts/Services/Location/ILocationService.h"
#include "Tests/EndToEnd/GameTest.h"

namespace Tests {

using namespace Engine;
using namespace Questlines::Core;
using namespace Questlines::Core::Progression;
using Corvane::Economy::CurrencyType;

namespace {

/// "A" is the quest with GUID "A" and id "a"; "X:a" has that id under another GUID.
std::vector<QuestIdentity> Quests(std::string_view names) {
    std::vector<QuestIdentity> quests;
    for (const std::string& name : Strings::Split(names, ' ')) {
        // The GUID is the first letter as given and the id is the last letter in lower case, so
        // "X:a" gives GUID X and id a. The target is 5 throughout, which is the cap seen in the
        // restored numbers below.
        quests.push_back({name.substr(0, 1), Strings::ToLowerAscii(name.substr(name.size() - 1)), 5});
    }
    return quests;
}

TEST(QuestlineRestore, FindsThePlayersPlaceInAChangedTable) {
    // The player has claimed A and stands at 3 of 5 on B. C has 9 saved, more than its target, so
    // a restored C must show 5.
    const QuestlineSaveData save{.isStarted = true,
                                 .completedQuestIds = {"A"},
                                 .completedAnalyticsIds = {"a"},
                                 .knownQuestIds = {"A", "B", "C"},
                                 .currentQuestId = "B",
                                 .currentAnalyticsId = "b",
                                 .currentQuestProgress = 3,
                                 .questsProgress = {{"B", "b", 3}, {"C", "c", 9}}};
    // An unknown quest is closed out when it lies ahead of the player's quest in the table, as N
    // does in "A N B". In "A N C" the current B is gone, so N takes over from 0. In "A C B" the
    // known C comes first among the unclaimed quests and becomes current with its 9 cut to 5,
    // while B waits with its 3.
    const std::pair<std::string, std::string> cases[] = {
        {"A B C", "Claimed5 Current3 Pending5 "},
        {"A N B", "Claimed5 ClosedOut5 Current3 "}, // Added behind the player.
        {"A C B", "Claimed5 Current5 Pending3 "},   // A known quest moved ahead.
        {"B A C", "Current3 Claimed5 Pending5 "},
        {"A N C", "Claimed5 Current0 Pending5 "},         // The current one removed.
        {"X:a Y:b", "Claimed5 Current3 "},                // New GUIDs.
        {"X:a Y:a B", "ClosedOut5 ClosedOut5 Current3 "}, // An ambiguous id matches nothing.
    };
    for (const auto& [table, expected] : cases) {
        std::string outcome;
        for (const QuestRestoreEntry& entry : QuestlineRestorePlanner::Build(Quests(table), &save).entries) {
            outcome += fmt::format("{}{} ", entry.state, entry.restoredProgress);
        }
        EXPECT_EQ(outcome, expected) << table;
    }
}

/// The least that a kind of quest can be: it counts smelted ore.
class OreQuest final : public QuestData {
    // Holds a plain pointer to the event, so the event must outlive the tracker. The pointer has
    // to be set before Activate or Deactivate, since both use it unchecked.
    struct Tracker final : IQuestTracker, IRestorable {
        Event<int>* smelted = nullptr;
        int progress = 0;

        int CurrentProgress() const override { return progress; }
        void RestoreProgress(int saved) override { progress = saved; }
        // The tracker itself is the key of the subscription, so this takes away just its own
        // handler and leaves other trackers of the same event counting.
        void Deactivate() override { smelted->RemoveAll(this); }

        void Activate() override {
            smelted->Add(this, [this](int amount) {
                // The count is not capped here: a quest at 2 that gets 5 more stands at 7, past
                // its target.
                progress += amount;
                OnProgressChanged.Raise();
            });
        }
    };

    std::unique_ptr<IQuestTracker> CreateTracker(QuestContext& context) const override {
        auto tracker = std::make_unique<Tracker>();
        tracker->smelted = &Questlines::Corvane::CorvaneQuestContext::Of(context)->gameEvents.OnOreSmelted;
        return tracker;
    }
};

/// Questlines of its own, on the real game's coordinator, record and wallet.
class QuestlineRuns : public GameTest {
protected:
    static void Fill(QuestlineSO& questline, std::string id, std::string_view quests) {
        questline.questlineId = std::move(id);
        // Filling the same questline again replaces its table with new quest objects under the
        // same ids. With a Rebuild after it, this plays the part of a game update that changed the
        // table.
        questline.quests.clear();
        for (const QuestIdentity& identity : Quests(quests)) {
            auto quest = std::make_shared<OreQuest>();
            quest->questId = identity.questId;
            quest->analyticsId = identity.analyticsId;
            quest->targetCount = identity.targetCount;
            quest->rewards = {
                std::make_shared<Questlines::Corvane::Rewards::CurrencyQuestReward>(CurrencyType::Steel, 1)};
            questline.quests.push_back(quest);
        }
    }

    /// Builds the runners again from the record, as cloud data does.
    void Rebuild(std::vector<const QuestlineSO*> questlines) {
        // The coordinator keeps plain pointers, so a questline must live as long as it is listed
        // here. The registry is dropped before the list changes, so that no lookup made from the
        // old list remains.
        Resolve<QuestlinesCoordinator>().registry = nullptr;
        Resolve<QuestlinesCoordinator>().questlines = std::move(questlines);
        Corvane::Saves::SaveEvents::RaiseCloudDataApplied("Questlines");
    }

    Ref<QuestlineRunner> Runner(const QuestlineSO& questline) {
        // Looks the runner up by id at each call, because a Rebuild replaces the runners and a
        // kept reference goes empty.
        return Resolve<QuestlinesCoordinator>().GetRunner(questline.questlineId);
    }
    void Smelt(int amount) { Resolve<Questlines::Corvane::GameEventsService>().RaiseOreSmelted(amount); }
    int RewardsPaid() { return Resolve<Corvane::Economy::CurrencyModel>().GetValue(CurrencyType::Steel); }

    void FinishQuest(const QuestlineSO& questline) {
        // Five is the whole target, so the current quest is ready to claim whatever it had before.
        Smelt(5);
        Runner(questline)->ClaimCurrent();
    }

    QuestlineSO first;
    QuestlineSO second;
};

TEST_F(QuestlineRuns, PassOverClaimedQuestsAfterAReorderAndStartTheNextQuestline) {
    Fill(first, "first", "A B");
    Fill(second, "second", "C");
    const auto afterFirst = std::make_shared<PreviousQuestlineCompletedConditionSO>();
    afterFirst->previous = &first;
    second.startCondition = afterFirst;
    // The dependent questline is listed ahead of the one it waits for, so its start cannot rest on
    // the order of the list.
    Rebuild({&second, &first});
    FinishQuest(first);
    // With 2 of 5 smelted, B is not ready, so this claim must pay nothing and the Steel stays at
    // the 1 paid for A.
    Smelt(2);
    Runner(first)->ClaimCurrent();
    EXPECT_EQ(RewardsPaid(), 1);

    const Ref<QuestlineRunner> old = Runner(first);
    Fill(first, "first", "B A");
    Rebuild({&second, &first});
    // The reference does not keep the replaced runner alive; it turns false once the Rebuild has
    // let that runner go.
    EXPECT_FALSE(old);
    EXPECT_EQ(Runner(first)->CurrentQuest()->CurrentProgress(), 2);
    EXPECT_FALSE(Runner(second)->IsStarted());

    // B stands ahead of A now. Claiming B must pass over A, which was claimed before the reorder,
    // and so complete the questline and start the second one. The total is 2 Steel, with A paid
    // once.
    FinishQuest(first);
    EXPECT_TRUE(Runner(first)->IsCompleted() && Runner(second)->IsStarted());
    EXPECT_EQ(RewardsPaid(), 2);
}

TEST_F(QuestlineRuns, ASkipPassesOverClaimedQuestsAndPaysNothingMore) {
    Fill(first, "first", "A B C");
    Rebuild({&first});
    FinishQuest(first);
    Fill(first, "first", "B A C");
    Rebuild({&first});
    ASSERT_EQ(Runner(first)->CurrentQuest()->Data().questId, "B");

    // B is current and A behind it is already claimed. The skip closes what is left without
    // paying, so the 1 Steel is still the one for A.
    Runner(first)->SkipQuestline();
    EXPECT_TRUE(Runner(first)->IsCompleted() && Runner(first)->IsClosedOut());
    EXPECT_FALSE(Runner(first)->CurrentQuest());
    // The skipped state must come from the record as well, not just from the runner that did the
    // skipping.
    Rebuild({&first});
    EXPECT_TRUE(Runner(first)->IsCompleted());
    EXPECT_EQ(RewardsPaid(), 1);
}

TEST_F(QuestlineRuns, ADailyOneStartsOverOnALaterDayUntilItsWindowEnds) {
    Fill(first, "daily", "A");
    first.type = QuestlineType::Daily;
    const auto window = std::make_shared<TimeWindowEndConditionSO>();
    Game();
    window->endDateUtc = Time::UtcNow().AddHours(96).ToDateText();
    first.endCondition = window;
    Rebuild({&first});
    FinishQuest(first);
    // A Rebuild on the same day must not start the daily questline over.
    Rebuild({&first});
    EXPECT_TRUE(Runner(first)->IsCompleted());

    Play("skip-hours 24");
    Rebuild({&first});
    EXPECT_EQ(Runner(first)->CurrentQuest()->State(), QuestState::Active);

    // By now 24 + 96 = 120 hours have passed and the window closed after 96, so there is no new
    // start. The second day's quest was never finished, which leaves the pay at 1.
    Play("skip-hours 96");
    Rebuild({&first});
    EXPECT_TRUE(Runner(first)->IsClosedOut() && Runner(first)->IsCompleted());
    EXPECT_EQ(RewardsPaid(), 1);
}

TEST_F(QuestlineRuns, AGateCountsAllAtOnceAndPassingItForfeitsWhatItSupersedes) {
    Questlines::Corvane::MapTransition::MapTransitionQuestlineSO gate;
    Fill(first, "first", "A B");
    Fill(gate, "gate", "G H");
    gate.destinationSceneName = "Location_1";
    gate.supersededQuestlines = {&first};
    Rebuild({&first, &gate});
    Smelt(5);
    // Both quests of the gate count the same ore at once, so H has 5 while G is unclaimed. The
    // ordinary questline counts for its current quest A alone, and B stays at 0.
    EXPECT_EQ(Runner(gate)->GetHandle("H")->CurrentProgress(), 5);
    EXPECT_EQ(Runner(first)->GetHandle("B")->CurrentProgress(), 0);

    auto& locations = Resolve<Corvane::Services::Location::ILocationService>();
    // Travelling on passes the gate. A, G and H were full but unclaimed, and none of them is paid.
    locations.TravelTo(locations.CurrentLocationId() + 1);
    EXPECT_TRUE(Runner(gate)->IsClosedOut() && Runner(first)->IsClosedOut());
    EXPECT_EQ(RewardsPaid(), 0);
    // The gate is a local of this test, so the coordinator must drop its pointer before the gate
    // is destroyed.
    Rebuild({});
}

} // namespace

} // namespace Tests
