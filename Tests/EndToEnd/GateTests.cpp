/*
 * Takes the player through the gates between the seas and tests the dialog that lets them pass.
 * The fixture sails the ship into the berth with stick commands and reads the dialog through its
 * visible widgets, while requirements are met by writing progress and ships directly. Crossing
 * tests follow the voyage to the next scene, or interrupt it and try again. Dialog tests put a
 * made-up questline into the same dialog. The gate and its dialog are looked up at each call,
 * because a crossing replaces the scene they belong to.
 */
#include "Engine/Render/Animator.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UiListing.h"
#include "Scripts/Game/GameSettings.h"
#include "Scripts/Port/PortDecorationController.h"
#include "Scripts/Questlines/Core/QuestlineRunner.h"
#include "Scripts/Questlines/Core/QuestlinesCoordinator.h"
#include "Scripts/Questlines/Corvane/CorvaneQuestContext.h"
#include "Scripts/Questlines/Corvane/GameEventsService.h"
#include "Scripts/Questlines/Corvane/MapTransition/CinematicWaypointFollower.h"
#include "Scripts/Questlines/Corvane/MapTransition/MapTransitionDialog.h"
#include "Scripts/Questlines/Corvane/MapTransition/MapTransitionDockZone.h"
#include "Scripts/Questlines/Corvane/MapTransition/MapTransitionQuestlineSO.h"
#include "Scripts/Questlines/Corvane/Quests/BuyShipQuestData.h"
#include "Scripts/Questlines/Corvane/Quests/SmeltOreQuestData.h"
#include "Scripts/Questlines/Corvane/Save/QuestlinesSave.h"
#include "Scripts/Saves/Core/SaveEvents.h"
#include "Scripts/Saves/ShipsSave.h"
#include "Scripts/Services/Localization/LocalizationService.h"
#include "Scripts/Services/Location/ILocationService.h"
#include "Scripts/Ship/Data/PlayerShipModel.h"
#include "Scripts/Structures/Smithing/Forge.h"
#include "Scripts/UISystem/Dialogs/DialogsManager.h"
#include "Tests/EndToEnd/CargoTest.h"
#include "Tools/Drive/Widgets.h"

namespace Tests {

using namespace Engine;
using namespace Questlines::Corvane::MapTransition;
using Corvane::Saves::ShipsSave;
using Questlines::Core::QuestlineRunner;
using Questlines::Core::QuestlinesCoordinator;
using Questlines::Corvane::GameEventsService;
using Questlines::Corvane::Save::QuestlinesSave;

namespace {

class Gates : public CargoTest {
protected:
    static MapTransitionDockZone& Zone() { return *FindInScene<MapTransitionDockZone>(); }
    // Inactive objects are included, so the dialog is found whether or not it is open.
    static MapTransitionDialog& Dialog() { return *FindInScene<MapTransitionDialog>(Inactive::Include); }
    static bool CanGo() { return Dialog().goButton->IsInteractable(); }
    // A missing animator or clip leaves the name empty and counts as not opening. The name is put
    // in lower case first, so "GateOpen" matches as well as "open".
    static bool IsOpening(const Ref<Animator>& part) {
        std::string clip = part && part->CurrentClip() ? part->CurrentClip()->name : "";
        // The letter is taken as unsigned because tolower is undefined for negative values, which
        // a plain char may hold.
        std::ranges::transform(clip, clip.begin(), [](unsigned char letter) { return std::tolower(letter); });
        return clip.find("open") != std::string::npos;
    }
    static float DistanceToBerth() {
        return Vector3::Distance(Player().GetTransform().Position(), Zone().GetTransform().Position());
    }

    /// The visible texts of this name, each followed by a space.
    static std::string Texts(std::string_view name) {
        // Two rows give "0/20 0/1 ", so expected strings end in a space. With no visible widget of
        // the name the result is empty.
        std::string texts;
        for (const UiEntry& entry : Drive::Widgets::Named(name)) {
            texts += entry.text + " ";
        }
        return texts;
    }

    void StandBeforeGate() {
        // The offset is in the gate's own frame, so the ship starts on the same side of it
        // wherever the gate stands on its map.
        MoveTo(Zone().GetTransform().TransformPoint({0.0f, 0.0f, 40.0f}));
        Play("wait 1.1");
    }

    // Corrects the course every 0.2 seconds until the ship is within 10 units, and gives up after
    // 200 turns, about 40 seconds of sailing. A failed ASSERT leaves only this helper, and the
    // caller goes on.
    void SailIn(Vector3 berth) {
        const auto distance = [berth] { return Vector3::Distance(Player().GetTransform().Position(), berth); };
        for (int turn = 0; distance() > 10.0f; ++turn) {
            ASSERT_LT(turn, 200) << "The ship never reached the berth";
            // Height is dropped before normalizing, so that x and z alone make a full push of the
            // stick.
            const Vector3 course = (berth - Player().GetTransform().Position()).Horizontal().Normalized();
            Play(fmt::format("stick {} {}\nwait 0.2", course.x, course.z));
        }
        Play("release");
    }

    void DockAtGate() {
        StandBeforeGate();
        SailIn(Zone().GetTransform().Position());
        // Docking opens the dialog by itself, so a Close button that can be tapped shows that the
        // ship has arrived.
        Play("until tappable MapTransitionDialog/Close\nwait 0.4");
    }

    /// These are judged by what the player owns, not by a count.
    void OwnRequiredShips() {
        auto& ships = Resolve<ShipsSave>();
        // The selection is put back at the end, so the player keeps sailing the same ship whatever
        // adding others does to it.
        const std::string selected = ships.SelectedID();
        for (const auto& quest : Zone().transitionQuestline->quests) {
            const auto* const purchase =
                dynamic_cast<const Questlines::Corvane::Quests::BuyShipQuestData*>(quest.get());
            // Quests of other kinds give null here and are skipped, as is a purchase that names no
            // ship.
            if (purchase != nullptr && purchase->targetModel != nullptr) {
                ships.Add(ShipsSave::CreateNewShip(*purchase->targetModel));
            }
        }
        ships.Select(selected);
    }

    // Ships have to be owned as well, since progress restored on a purchase quest would not
    // satisfy it. The gate's questline must already have a runner.
    void MeetRequirements() {
        OwnRequiredShips();
        const MapTransitionQuestlineSO& gate = *Zone().transitionQuestline;
        for (const auto& quest : gate.quests) {
            Resolve<QuestlinesCoordinator>()
                .GetRunner(gate.questlineId)
                ->GetHandle(quest->questId)
                ->RestoreProgress(quest->TargetCount());
        }
    }

    /// Outlives the scene that is shown it.
    MapTransitionQuestlineSO madeUp;
};

TEST_F(Gates, RefuseUntilTheirRequirementsAreMetAndThenLeadFromSeaToSea) {
    DockAtGate();
    EXPECT_FALSE(CanGo());
    // Closing the dialog must release the ship and send it clear of the berth, not leave it moored
    // at a gate it may not pass.
    Play("tap MapTransitionDialog/Close\nwait 3");
    EXPECT_FALSE(Player().IsDocked());
    EXPECT_GT(DistanceToBerth(), 15.0f);

    for (const auto& [next, dress] :
         {std::pair<std::string, std::string>{"Map_2", "MistyDecor"}, {"Map_3", "VolcanicDecor"}}) {
        // Remembered before the crossing, because afterwards Zone() finds the gate of the next
        // sea.
        const std::string passedGate = Zone().transitionQuestline->questlineId;
        MeetRequirements();
        DockAtGate();
        EXPECT_EQ(Texts("Overall/Label"), "100% ");
        Play("tap MapTransitionDialog/Go");
        EXPECT_TRUE(Game().RunUntil([] { return IsOpening(Zone().gateAnimator); }, 10.0)) << "The gate stayed shut";
        EXPECT_TRUE(std::ranges::all_of(Zone().keyAnimators, IsOpening));
        Play("until scene " + next + "\nuntil hidden LoadingCurtain");
        // The ship is steered along waypoints here; a warning would mean that it failed to reach
        // one in time.
        EXPECT_EQ(log.TakeWarnings("timed out reaching waypoint"), 0u);
        EXPECT_EQ(Resolve<QuestlinesSave>().lastVisitLocationScene, next);
        EXPECT_TRUE(Resolve<QuestlinesCoordinator>().GetRunner(passedGate)->IsClosedOut());

        StandOff();
        SailIn(HomeJetty().GetTransform().Position());
        AwaitPort();
        // The port wears one decoration at a time, the one of the sea last reached, so the former
        // one must be gone.
        const Transform& decoration = FindInScene<Corvane::Port::PortDecorationController>()->GetTransform();
        ASSERT_EQ(decoration.ChildCount(), 1);
        EXPECT_EQ(decoration.Child(0).GetGameObject().Name(), dress);
        // After a restart Go can lead to the new sea only if the last visited location was saved.
        RestartInPort();
        Play("tap Go\nuntil scene " + next + "\nuntil hidden LoadingCurtain");
    }

    // The third sea has no onward passage yet, so its gate shows a notice in place of the tasks.
    DockAtGate();
    EXPECT_TRUE(Drive::Widgets::IsVisible("ComingSoon"));
    EXPECT_FALSE(Drive::Widgets::IsVisible("TaskList"));
    EXPECT_FALSE(CanGo());
    EXPECT_FALSE(Drive::Widgets::IsVisible("MapTransitionDialog/Go")) << "no dead button where there is nowhere to go";
}

TEST_F(Gates, CrossedByCommandTheNextSeaIsSailedInTheGatesShipWithTheGunsOfTheOneBefore) {
    auto& ships = Resolve<ShipsSave>();
    const auto before = ships.GetSelectedShipData();
    // Without guns to begin with, the comparison of the two lists would prove nothing.
    ASSERT_FALSE(before->equipment.empty());
    std::vector<std::string> guns;
    for (const auto& gun : before->equipment) {
        // The ids are copied out because the crossing empties this ship's equipment.
        guns.push_back(gun->guid);
    }
    Play("cross-gate");
    const auto sailing = ships.GetSelectedShipData();
    ASSERT_TRUE(sailing);
    EXPECT_EQ(sailing->id, "player_brigantine");
    std::vector<std::string> moved;
    for (const auto& gun : sailing->equipment) {
        moved.push_back(gun->guid);
    }
    // Comparing whole lists also holds the guns to their former order.
    EXPECT_EQ(moved, guns);
    EXPECT_TRUE(ships.TryGetShipByID(before->id)->equipment.empty()) << "no gun is on two ships";

    Play("cross-gate"); // The next gate asks for a ship again, and that one is not bought twice.
    EXPECT_EQ(ships.GetSelectedShipData()->id, "player_frigate");
    EXPECT_EQ(std::ranges::count(ships.OwnedShips(), std::string("player_brigantine"),
                                 [](const auto& ship) { return ship->id; }),
              1);
}

/// How a crossing under way is cut short.
class CutShort : public Gates, public testing::WithParamInterface<std::string_view> {};

INSTANTIATE_TEST_SUITE_P(Crossing, CutShort, testing::Values("Revived", "Abandoned", "Killed"));

TEST_P(CutShort, LeavesThePlayerOnTheFirstSeaWithNothingLostAndTheGateStillOpenToThem) {
    const std::string gate = Zone().transitionQuestline->questlineId;
    MeetRequirements();
    // Counted after the requirements are met, since that adds ships of its own.
    const size_t fleet = Resolve<ShipsSave>().OwnedShips().size();
    const int coins = Wallet(Currency::Coins);
    DockAtGate();
    Play("tap MapTransitionDialog/Go");
    // SailIn stops within 10 units of the berth, so a distance above 20 shows that the crossing is
    // under way and can be interrupted.
    ASSERT_TRUE(Game().RunUntil([] { return DistanceToBerth() > 20.0f; }, 20.0)) << "The crossing never set out";

    if (GetParam() == "Killed") {
        Play("background");
        Restart();
    } else {
        Sink();
        // In the revived case a tap away from the button comes first, and Revive must still work
        // after it.
        Play(GetParam() == "Revived" ? "until tappable Revive\ntap 10 10\nwait 0.5\ntap Revive"
                                     : "until tappable GiveUp\ntap GiveUp");
    }
    if (GetParam() == "Revived") {
        WatchAd();
        // Long enough for a timeout to reach the log, should the interrupted crossing still be
        // steering the ship.
        Play("wait 12");
        EXPECT_EQ(log.TakeWarnings("timed out reaching waypoint"), 0u);
        const Vector3 revived = Player().GetTransform().Position();
        Play("stick 1 0\nwait 5\nrelease");
        EXPECT_GT(Vector3::Distance(Player().GetTransform().Position(), revived), 5.0f) << "No helm";
        EXPECT_TRUE(Drive::Widgets::IsVisible("Pause"));
    } else {
        AwaitPort();
        Play("tap Go\nuntil scene Map_1\nuntil hidden LoadingCurtain");
        // The map has been loaded afresh on this path, so its zones are active and have to be
        // switched off before the ship sails to the gate.
        for (const auto zone : FindAllInScene<Corvane::Zones::BaseZoneSpawner>()) {
            zone->GetGameObject().SetActive(false);
        }
    }
    EXPECT_EQ(Resolve<Corvane::Services::Location::ILocationService>().CurrentSceneName(), "Map_1");
    // The questline is closed out by arriving, not by setting out, so an interrupted crossing must
    // leave it open.
    EXPECT_FALSE(Resolve<QuestlinesCoordinator>().GetRunner(gate)->IsClosedOut());
    EXPECT_EQ(Resolve<ShipsSave>().OwnedShips().size(), fleet);
    EXPECT_EQ(Wallet(Currency::Coins), coins);

    // Requirements are not met a second time: the progress made before the interruption has to be
    // enough.
    DockAtGate();
    EXPECT_TRUE(CanGo());
    Play("tap MapTransitionDialog/Go\nuntil scene Map_2\nuntil hidden LoadingCurtain");
    EXPECT_TRUE(Resolve<QuestlinesCoordinator>().GetRunner(gate)->IsClosedOut());
}

TEST_F(Gates, ARequirementMetAtTheForgeIsTickedOffAtTheGate) {
    Resolve<Corvane::Economy::CurrencyModel>().Add(Currency::Coins, 10000);
    Resolve<Corvane::Economy::CurrencyModel>().Add(Currency::Steel, 30);
    const auto& forge = *FindInScene<Corvane::Structures::Smithing::Forge>();
    MoveTo(forge.GetTransform().TransformPoint({0.0f, 0.0f, 13.0f}));
    Play("stick 0 0\nwait 0.05\nrelease\nuntil visible ForgeUpgradesShopDialog 1\nwait 0.5\ntap ForgeUpgrade#1\n"
         "wait 0.5\ntap Confirm\nwait 0.5\ntap ForgeUpgradesShopDialog/Close\nwait 0.5");
    StandOff();

    DockAtGate();
    // One of four requirements is complete, which makes 25 percent. The forge alone must have
    // brought it about, as no progress is written here.
    EXPECT_EQ(Texts("Requirement/Progress"), "0/20 0/1 1/1 0/1 ");
    EXPECT_EQ(Texts("Overall/Label"), "25% ");
    EXPECT_FALSE(CanGo());
}

TEST_F(Gates, TheLargestShipFitsTheBerthAndThePassage) {
    // The last entry of the list is taken as the largest ship.
    Resolve<ShipsSave>().Add(ShipsSave::CreateNewShip(*Resolve<Corvane::Game::GameSettings>().availableShips.back()));
    PutToSea();
    MeetRequirements();
    DockAtGate();
    // Leaving and docking again tries this hull on the way out of the berth as well as on the way
    // in.
    Play("tap MapTransitionDialog/Close\nwait 3");
    DockAtGate();
    Play("tap MapTransitionDialog/Go\nuntil scene Map_2");
    EXPECT_EQ(log.TakeWarnings("timed out reaching waypoint"), 0u);
}

TEST_F(Gates, TheSignOnlyInforms) {
    EXPECT_FALSE(Drive::Widgets::IsVisible("GateButton"));
    MeetRequirements();
    StandBeforeGate();
    // The sign opens the dialog from open water. Even at 100 percent Go stays disabled, because
    // the ship has to be docked to leave.
    Play("until tappable GateInfo\ntap GateInfo\nwait 0.4");
    EXPECT_EQ(Texts("Overall/Label"), "100% ");
    EXPECT_FALSE(CanGo());
    EXPECT_TRUE(Drive::Widgets::IsVisible("DockHint"));

    Play("tap MapTransitionDialog/Close\nwait 0.5");
    DockAtGate();
    EXPECT_TRUE(CanGo());
}

TEST_F(Gates, TheOpenDialogFollowsCloudDataAndTheLanguage) {
    DockAtGate();
    ASSERT_FALSE(CanGo());
    const std::string id = Zone().transitionQuestline->questlineId;
    // A copy, so filling it in leaves the running questline untouched until the data is applied.
    Questlines::Core::QuestlineSaveData cloud = Resolve<QuestlinesCoordinator>().GetRunner(id)->GetSaveData();
    cloud.currentQuestProgress = Zone().transitionQuestline->quests.front()->TargetCount();
    cloud.questsProgress.clear();
    for (const auto& quest : Zone().transitionQuestline->quests) {
        cloud.questsProgress.push_back({quest->questId, quest->analyticsId, quest->TargetCount()});
    }
    OwnRequiredShips();
    // The event carries only the key of what changed, so the data must be in the save before it is
    // raised.
    Resolve<QuestlinesSave>().SetSaveData(id, cloud);
    Corvane::Saves::SaveEvents::OnCloudDataApplied().Raise(Corvane::Saves::SavesKeys::Questlines);
    Game().Step();
    EXPECT_TRUE(CanGo());

    const std::string english = Texts("Requirement/Title");
    Resolve<Corvane::Services::Localization::LocalizationService>().SetLanguageByCode("German");
    Game().Step();
    EXPECT_NE(Texts("Requirement/Title"), english);
    // Rows left over from the refresh or the change of language would push the count above the
    // number of quests.
    EXPECT_EQ(Dialog().questsContainer->ChildCount(), std::ssize(Zone().transitionQuestline->quests));
}

TEST_F(Gates, TheDialogCountsWhatIsDone) {
    struct Case {
        std::vector<int> targets; ///< Each is offered 2.
        std::string percentage;
        std::string firstRow;
        bool canGo;
    };
    // Only finished quests count towards the percentage. With 2 offered, {1, 5, ...} finishes 1 of
    // 8, and 12.5 shows as 12; the second case finishes 3 of 8, and 37.5 shows as 38, so halves go
    // to the even number. No quests at all count as complete.
    const Case cases[] = {
        {{1, 5, 5, 5, 5, 5, 5, 5}, "12% ", "1/1 ", false},
        {{5, 5, 5, 5, 5, 1, 2, 2}, "38% ", "2/5 ", false},
        {{2, 3, 1}, "67% ", "2/2 ", false},
        {{2, 1}, "100% ", "2/2 ", true},
        {{}, "100% ", "", true},
    };
    madeUp.announcements = {{.title = "gate_title"}};
    Resolve<UISystem::Dialogs::DialogsManager>().OpenDialog<MapTransitionDialog>();
    for (const Case& test : cases) {
        madeUp.quests.clear();
        for (const int target : test.targets) {
            const auto quest = std::make_shared<Questlines::Corvane::Quests::SmeltOreQuestData>();
            // The size before the insertion numbers the quests from 0, which keeps their ids
            // distinct.
            quest->questId = std::to_string(madeUp.quests.size());
            quest->targetCount = target;
            madeUp.quests.push_back(quest);
        }
        QuestlineRunner runner(madeUp);
        runner.Init(Resolve<Questlines::Core::QuestContext>(), nullptr, nullptr);
        // The questline has to be started before the ore is reported, or its quests would miss it.
        runner.StartQuestline();
        Resolve<GameEventsService>().RaiseOreSmelted(2);
        Dialog().Setup(&madeUp, runner);
        Play("wait 0.4");

        EXPECT_EQ(Texts("Overall/Label"), test.percentage);
        // A row such as "2/5 " is four characters long, so this cuts out the first row; an empty
        // text stays empty.
        EXPECT_EQ(Texts("Requirement/Progress").substr(0, 4), test.firstRow);
        EXPECT_EQ(CanGo(), test.canGo) << test.percentage;
    }
}

TEST_F(Gates, AnnouncementsComeRoundWhileTheGameIsPaused) {
    // The first title is a localization key and appears as "Sea gate"; the second is no key and
    // appears as written.
    madeUp.announcements = {{.title = "gate_title"}, {.title = "Plain words"}};
    Resolve<UISystem::Dialogs::DialogsManager>().OpenDialog<MapTransitionDialog>()->Setup(&madeUp, nullptr);
    Play("wait 1");
    // The looks fall at about 1, 6 and 11 seconds. With two pages, the third look must find the
    // first page again.
    for (const std::string_view page : {"Sea gate ", "Plain words ", "Sea gate "}) {
        EXPECT_EQ(Texts("Announcement/Title"), page);
        Play("wait 5");
    }
}

TEST_F(Gates, ABlockedRouteAndAnUnknownSeaGiveTheHelmBack) {
    madeUp.destinationSceneName = "Atlantis";
    Zone().transitionQuestline = &madeUp;
    // The empty waypoint is skipped without a warning. The jetty is too far to reach in half a
    // second, so exactly one timeout is logged, for index 1.
    Zone().cinematicWaypoints = {nullptr, HomeJetty().GetTransform()};
    Zone().GetComponent<CinematicWaypointFollower>()->waypointTimeout = 0.5f;
    Zone().CheatForceTransition();
    // Pause is hidden during the crossing, so waiting for that first makes sure that the crossing
    // has begun before its end is awaited.
    Play("until hidden Pause\nuntil tappable Pause\nwait 0.5");

    EXPECT_EQ(log.TakeWarnings("timed out reaching waypoint 1"), 1u);
    // Taking the error out of the log is required, as one left there would fail the test.
    EXPECT_EQ(log.TakeErrors("'Atlantis' is not a known location"), 1u);
    EXPECT_EQ(Resolve<Corvane::Services::Location::ILocationService>().CurrentSceneName(), "Map_1");
    // Getting clear of the berth by stick shows that the player has control again after the failed
    // crossing.
    Play("stick 0 -1\nwait 6");
    EXPECT_GT(DistanceToBerth(), 20.0f);
}

} // namespace

} // namespace Tests
