/*
 * Sets a scripted player loose on the running game and judges it by the milestone lines it prints,
 * the error it gives up with, and the scene, wallet, saves and widgets it leaves behind. Play
 * returns once the goal is reached and throws std::runtime_error when it is not, so a test that
 * expects the time to run out catches the error and fails if none comes. The error's text then
 * tells a spent budget from a player that got stuck. Tests that begin at sea set
 * options.skipTutorial before the first Play, and sail there by script before the scripted player
 * takes over.
 */
#include "Engine/Core/Strings.h"
#include "Engine/Scene/SceneManager.h"
#include "Scripts/Economy/Core/CurrencyModel.h"
#include "Scripts/Holding/Hold.h"
#include "Scripts/Questlines/Core/QuestlineRunner.h"
#include "Scripts/Questlines/Core/QuestlinesCoordinator.h"
#include "Scripts/Questlines/Corvane/MapTransition/MapTransitionDockZone.h"
#include "Scripts/Saves/ShipsSave.h"
#include "Scripts/Saves/TutorialSave.h"
#include "Scripts/Services/Scene/ISceneLoader.h"
#include "Scripts/Units/Player/PlayerController.h"
#include "Tests/EndToEnd/GameTest.h"
#include "Tools/Drive/Autoplay/Autoplay.h"
#include "Tools/Drive/Autoplay/Lookout.h"
#include "Tools/Drive/Widgets.h"

#include <gmock/gmock.h>

#include <sstream>

namespace Tests {
namespace {

using namespace Engine;
using Corvane::Saves::TutorialType;
using Drive::Autoplay::Autoplay;
using Drive::Autoplay::Goal;
using testing::HasSubstr;
using testing::MatchesRegex;

/// The milestones' lines, without their times.
std::vector<std::string> Milestones(const std::string& printed) {
    std::vector<std::string> lines;
    for (const std::string& line : Engine::Strings::Split(printed, '\n')) {
        if (!line.empty()) {
            // The pattern must match the whole line and takes two-digit minutes and seconds alone,
            // so a line stamped with hours, such as "3:01:02 Port reached", is reported as a
            // failure.
            EXPECT_THAT(line, MatchesRegex("[0-9][0-9]:[0-9][0-9] .+"));
            // "12:34 Port reached" is kept as "Port reached". A line with no space at all is kept
            // whole, since npos + 1 wraps round to 0.
            lines.push_back(line.substr(line.find(' ') + 1));
        }
    }
    return lines;
}

TEST(AutoplayTime, IsMinutesAndSecondsWithHoursInFront) {
    EXPECT_EQ(Drive::Autoplay::Milestones::FormatTime(0.4), "00:00");
    // 754.9 s is 12 minutes and 34.9 seconds: the fraction is cut off, not rounded up to 35.
    EXPECT_EQ(Drive::Autoplay::Milestones::FormatTime(754.9), "12:34");
    // 10862 s is 3 hours, 1 minute and 2 seconds. The hours stand unpadded, and appear once there
    // are any.
    EXPECT_EQ(Drive::Autoplay::Milestones::FormatTime(3 * 3600 + 62), "3:01:02");
}

class AutoplayTest : public GameTest {};

TEST_F(AutoplayTest, AScriptedPlayerIsLedFromAnEmptyFolderThroughTheLessonsToTheFirstSea) {
    std::ostringstream printed;
    Autoplay player(Game(), printed);
    player.Play(Goal::Tutorial, 600.0);
    // The lessons' cannon was bought on the way, and then levelled, each purchase with its line: the first sea is not
    // the end of the longest wait.
    EXPECT_GT(player.LongestWait(), 0.0);
    EXPECT_LT(player.LongestWaitEnd(), Game().GetClock().Elapsed());
    // ElementsAre wants exactly these lines in this order, so a further purchase, a changed price
    // or a lesson done out of turn fails here as well.
    EXPECT_THAT(Milestones(printed.str()),
                testing::ElementsAre("Tutorial reached", "Base lesson done", "Port reached", "220 coins spent",
                                     "Equipment lesson done", "40 coins spent", "Map_1 reached"));
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Map_1");
    EXPECT_TRUE(Resolve<Corvane::Saves::TutorialSave>().IsTutorialCompleted(TutorialType::Equipment));
    EXPECT_EQ(Resolve<Corvane::Saves::ShipsSave>().GetSelectedShipData()->equipment.size(), 5u)
        << "The lesson's cannon was bought and mounted";
}

TEST_F(AutoplayTest, AScriptedPlayerBuysTheSecondShipTakesTheBoardingLessonAndBoardsShipsOnTheFirstSea) {
    // Nearly half an hour of the game, by touch alone: nothing is given, so whatever it reaches the game allows.
    constexpr double Minutes = 30.0;
    std::ostringstream printed;
    try {
        // The goal is set beyond what the time allows, so that the player keeps working through
        // the first sea's quests until the budget of 1800 s is spent.
        Autoplay(Game(), printed).Play(Goal::Map_2, Minutes * 60.0);
        ADD_FAILURE() << "The second sea in " << Minutes << " minutes";
    } catch (const std::runtime_error& error) {
        EXPECT_THAT(error.what(), HasSubstr("Map_2 was not reached in")) << "It was stuck, or an error was logged";
    }
    const std::vector<std::string> milestones = Milestones(printed.str());
    // Each milestone is looked for on its own: their order is not checked, and other lines may
    // stand between them.
    for (const char* milestone :
         {"Map_1 reached", "quest_sink_class done (first_sea)", "quest_buy_ship done (first_sea)",
          "Boarding lesson done", "quest_buy_cannon done (first_sea)", "quest_board_ships done (first_sea)",
          "quest_board_class done (first_sea)"}) {
        EXPECT_THAT(milestones, testing::Contains(milestone)) << printed.str();
    }
    EXPECT_GE(Resolve<Corvane::Saves::ShipsSave>().OwnedShips().size(), 2u)
        << "The sloop was bought with coins won at sea";
}

TEST_F(AutoplayTest, OreFromAMerchantsHoldIsSmeltedAtOnceForTheHuntersThatItBrings) {
    options.skipTutorial = true;
    Play("until scene Port 30\ntap Go\nuntil scene Map_1\nuntil hidden LoadingCurtain");
    // Cleared once the sea has loaded, so that no fight draws the player away from the errand at
    // the start.
    ClearTheSea();
    auto& player = Resolve<Corvane::Units::Player::PlayerController>();
    player.hold->ForceAddLoot(Corvane::Holding::HoldResourceType::Ore, 3);
    auto& wallet = Resolve<Corvane::Economy::CurrencyModel>();
    // Read before the run, because the check at the end is on the gain and not on the total.
    const int steel = wallet.GetValue(Corvane::Economy::CurrencyType::Steel);
    ASSERT_THAT(Drive::Autoplay::Lookout::Quests(), testing::Not(testing::IsEmpty()));

    // The ship may be home by the end, after a fight with a guard that came out later: its hold is then gone with the
    // sea, and the steel tells.
    const Ref<Corvane::Holding::Hold> hold = player.hold;

    // Nothing to fight at first, and a quest for ships: the forge's market is the only errand.
    AutoplayFor(180.0);
    // The reference turns false when the hold is destroyed with its scene, and is tested first so
    // that a hold that is gone is not read.
    EXPECT_TRUE(!hold || hold->GetAmount(Corvane::Holding::HoldResourceType::Ore) == 0);
    // Three ore give three steel, one for one. The match is exact, so steel gained or spent in any
    // other way during the run would fail it.
    EXPECT_EQ(wallet.GetValue(Corvane::Economy::CurrencyType::Steel), steel + 3);
}

TEST_F(AutoplayTest, APlayerTakenIntoPortWhileItSteersCarriesOnThere) {
    // As a docking that ends at the home jetty does: the sea goes in the frame that the next move of the stick lets
    // run, while the scripted player is on its way to the forge's market with ore to smelt.
    options.skipTutorial = true;
    Play("until scene Port 30\ntap Go\nuntil scene Map_1\nuntil hidden LoadingCurtain");
    ClearTheSea();
    Resolve<Corvane::Units::Player::PlayerController>().hold->ForceAddLoot(Corvane::Holding::HoldResourceType::Ore, 3);
    // Asked for with no frame played afterwards, so that the change of scene falls within the
    // scripted player's run and not before it.
    Resolve<Corvane::Services::Scene::ISceneLoader>().LoadSilent("Port");

    std::ostringstream printed;
    try {
        Autoplay(Game(), printed).Play(Goal::Map_2, 20.0);
        ADD_FAILURE() << "The second sea in 20 s";
    } catch (const std::runtime_error& error) {
        EXPECT_THAT(error.what(), HasSubstr("Map_2 was not reached in"));
    }
    // The error above shows that the player was still going when its 20 s ran out; this line shows
    // that it noticed the port.
    EXPECT_THAT(Milestones(printed.str()), testing::Contains("Port reached"));
}

TEST_F(AutoplayTest, TheEndIsTheLastQuestlineDoneAndTheLastGateReadAsComingSoon) {
    options.skipTutorial = true;
    Play("until scene Port\ncross-gate\ncross-gate\nuntil scene Map_3\nuntil hidden LoadingCurtain");
    ClearTheSea();
    std::ostringstream printed;
    try {
        // A patience of 1.0e9 s cannot run out within the budget, so a lack of progress does not
        // end the run before its 120 s are up.
        Autoplay(Game(), printed, 1.0e9).Play(Goal::End, 120.0);
        ADD_FAILURE() << "The end, with the last questline still to play";
    } catch (const std::runtime_error& error) {
        EXPECT_THAT(error.what(), HasSubstr("End was not reached in"));
    }
    EXPECT_THAT(printed.str(), testing::Not(HasSubstr("coming soon"))) << "The gate is read at the end";

    // Finishes the last questline without playing it, which leaves the gate as what still stands
    // between the player and the end.
    Resolve<Questlines::Core::QuestlinesCoordinator>().GetRunner("third_sea")->SkipQuestline();
    // Adds to the same stream as the first run. That is sound because the check above found no
    // "coming soon" in it, so a match below comes from this run.
    Autoplay(Game(), printed).Play(Goal::End, 600.0);
    EXPECT_THAT(Milestones(printed.str()), testing::Contains("Map_3's gate read: coming soon")) << printed.str();
    EXPECT_TRUE(Drive::Widgets::IsVisible("ComingSoon"));
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Map_3");
}

TEST_F(AutoplayTest, TheLastGateTakingTheShipInBeforeTheEndLetsItGoAgain) {
    // A ship at work near the last gate, chasing a ship that the quest asks for, is taken in by its berth.
    options.skipTutorial = true;
    Play("until scene Port\ncross-gate\ncross-gate\nuntil scene Map_3\nuntil hidden LoadingCurtain");
    ClearTheSea();
    const Transform& berth = FindInScene<Questlines::Corvane::MapTransition::MapTransitionDockZone>()->GetTransform();
    auto& player = Resolve<Corvane::Units::Player::PlayerController>();
    // Measured afresh at each call, for the loop that steers in and for the check at the end that
    // the ship has left.
    const auto distance = [&] { return Vector3::Distance(player.GetTransform().Position(), berth.Position()); };
    player.Teleport(berth.TransformPoint({0.0f, 0.0f, 40.0f}).Horizontal(), Quaternion::Identity);
    Play("wait 1.1");
    // At most 200 turns of 0.2 s, or 40 s of the game, so that a ship that misses the berth fails
    // the test instead of hanging it.
    for (int turn = 0; distance() > 10.0f; ++turn) {
        ASSERT_LT(turn, 200) << "The ship never reached the berth";
        // The course is worked out anew each turn, since the ship moves between two pushes of the
        // stick and an old heading would carry it past the berth.
        const Vector3 course = (berth.Position() - player.GetTransform().Position()).Horizontal().Normalized();
        Play(fmt::format("stick {} {}\nwait 0.2", course.x, course.z));
    }
    // The stick is let go first, and the wait is for the Close button to take a tap, so that the
    // dialog is fully up before the scripted player meets it.
    Play("release\nuntil tappable MapTransitionDialog/Close\nwait 0.4");
    ASSERT_TRUE(Drive::Widgets::IsVisible("ComingSoon"));

    std::ostringstream printed;
    EXPECT_THROW(Autoplay(Game(), printed, 1.0e9).Play(Goal::End, 30.0), std::runtime_error);
    EXPECT_THAT(Milestones(printed.str()), testing::Not(testing::Contains("Map_3's gate read: coming soon")));
    EXPECT_FALSE(Drive::Widgets::IsVisible("MapTransitionDialog")) << "The list was closed: the quests are still to do";
    EXPECT_FALSE(player.IsDocked());
    // The approach stopped within 10 m of the berth, so more than 15 m means that the ship has
    // sailed off and not merely drifted where it lay.
    EXPECT_GT(distance(), 15.0f);
}

TEST_F(AutoplayTest, APlayerThatGetsNowhereSaysWhatItWasTrying) {
    const struct {
        double seconds;
        // Seconds without progress before the player gives up, apart from the budget for the whole
        // run. The first case runs out of its 20 s; the second has 600 s to spend but gives up
        // after 2 s of getting nowhere.
        double patience;
        const char* message;
    } cases[] = {
        {20.0, Autoplay::DefaultPatience, "Map_2 was not reached in 20 s; it was sailing the first voyage"},
        {600.0, 2.0, "no progress for 2 s while sailing the first voyage, in its lesson"},
    };
    for (const auto& [seconds, patience, message] : cases) {
        // Each case needs the first voyage from its start, and the run before it has left the game
        // partway through.
        Restart();
        Play("until scene Tutorial\nuntil hidden LoadingCurtain");
        std::ostringstream printed;
        try {
            Autoplay(Game(), printed, patience).Play(Goal::Map_2, seconds);
            ADD_FAILURE() << "It did not give up";
        } catch (const std::runtime_error& error) {
            EXPECT_THAT(error.what(), HasSubstr(message));
            // Both ways of giving up must also name the scene and list the controls, so that the
            // error alone shows where the player stood.
            EXPECT_THAT(error.what(), HasSubstr("in the scene \"Tutorial\", with the controls: "));
        }
    }
}

} // namespace
} // namespace Tests
