/*
 * Plays the boarding lesson from the port to its end, cuts it short at several stages, and checks
 * what reaches the saves. The fixture buys a second ship, which puts the lesson on offer, and
 * takes a snapshot of the records; SetOut then enters the lesson and SailUntil plays it moment by
 * moment up to a stage. A finished lesson must keep its loot, while an abandoned one must leave
 * the records equal to the snapshot. Further tests cover the tester that plays the lesson by
 * itself and the on-screen speed readout.
 */
#include "Engine/Render/Camera.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/UI/Text.h"
#include "Scripts/Crew/BoardingController.h"
#include "Scripts/Crew/CrewComponent.h"
#include "Scripts/DevTools/BoardingAutomationTest.h"
#include "Scripts/DevTools/RigidbodySpeedDisplay.h"
#include "Scripts/Economy/Core/CurrencyModel.h"
#include "Scripts/Game/GameSettings.h"
#include "Scripts/Holding/Hold.h"
#include "Scripts/Holding/HoldWalletSync.h"
#include "Scripts/Navigation/Grid/NavigationGrid.h"
#include "Scripts/Saves/Core/RecordFields.h"
#include "Scripts/Saves/Core/SaveService.h"
#include "Scripts/Saves/ShipsSave.h"
#include "Scripts/Saves/TutorialSave.h"
#include "Scripts/Ship/Components/ShipPhysicsComponent.h"
#include "Scripts/Ship/Data/ShipModel.h"
#include "Scripts/Structures/Jetty.h"
#include "Scripts/Tutorial/Boarding/BoardingTutorialManager.h"
#include "Scripts/Tutorial/Boarding/BoardingTutorialSpawner.h"
#include "Scripts/UI/Dialogs/BoardingLootDialog.h"
#include "Scripts/Units/Enemies/EnemyController.h"
#include "Scripts/Units/Player/PlayerController.h"
#include "Scripts/Weapon/Cannon.h"
#include "Tests/EndToEnd/PortTest.h"
#include "Tools/Drive/Autoplay/BoardingLesson.h"
#include "Tools/Drive/Autoplay/Captain.h"
#include "Tools/Drive/Autoplay/Lookout.h"
#include "Tools/Drive/Widgets.h"

#include <fstream>

namespace Tests {
namespace {

using namespace Engine;
using namespace Corvane;
namespace Lookout = Drive::Autoplay::Lookout;
using Drive::Widgets::IsVisible;
using Economy::CurrencyType;
using Saves::TutorialType;
using Tutorial::Boarding::BoardingTutorialManager;
using Units::Enemies::EnemyController;

using Stage = Drive::Autoplay::BoardingLesson::Stage;
using enum Drive::Autoplay::BoardingLesson::Stage;

// Limits one call of SailUntil, not a whole test: each leg of the lesson starts counting from
// zero.
constexpr int MaxMoments = 1600;

/// A player who has just bought a second ship, and who does what the lesson says.
class BoardingLessonTest : public PortTest {
protected:
    void SetUp() override {
        PortTest::SetUp();
        Resolve<Saves::TutorialSave>().ClearCompleted(TutorialType::Boarding);
        // Exactly the price, so the purchase empties the wallet. The 40 coins added afterwards are
        // then the whole balance, which the loot check relies on.
        Wallet().Set(CurrencyType::Coins, Resolve<Corvane::Game::GameSettings>().availableShips[1]->price);
        Play("tap NextShip\nwait 0.6\ntap BuyShip\nwait 0.6");
        Wallet().Add(CurrencyType::Coins, 40);
        options.skipTutorial = false; // From now on, only what was played counts.
        // Taken last, so that the purchase belongs to the state an abandoned lesson must return
        // to.
        _recordsBefore = Records();
    }

    Economy::CurrencyModel& Wallet() { return Resolve<Economy::CurrencyModel>(); }
    Units::Player::PlayerController& Player() { return Resolve<Units::Player::PlayerController>(); }
    // The reference turns empty when the manager is destroyed, which a test can use to see that
    // the lesson is over.
    static Ref<BoardingTutorialManager> Lesson() { return BoardingTutorialManager::Instance(); }
    static int CurrentStage() { return Drive::Autoplay::BoardingLesson::CurrentStage(); }

    // Gives an empty string when there is no such button on the screen, as front() may not be
    // called on an empty list.
    static std::string GoLabel() {
        const auto entries = Drive::Widgets::Named("Go");
        return entries.empty() ? "" : entries.front().text;
    }

    // Has to start in the port. Checking the label first makes sure that Go leads to the lesson
    // and not to an ordinary voyage.
    void SetOut() {
        EXPECT_EQ(GoLabel(), "Try Boarding!");
        Play("tap Go\nuntil scene BoardingTutorial\nuntil hidden LoadingCurtain");
    }

    /// Every record as the game holds it, but for those that report how long and how well the game is played.
    static std::map<std::string, std::string> Records() {
        std::map<std::string, std::string> records;
        for (Saves::ISavable* record : Saves::SaveService::GetAll()) {
            if (record->Key() == "Time" || record->Key() == "Analytics") {
                continue;
            }
            // As text, two states of a record can be compared without knowing its fields.
            records[std::string(record->Key())] = Saves::RecordFields::Write(*record).ToText();
        }
        return records;
    }

    /// A moment of the lesson, as the screen asks for it.
    void Sail() {
        if (Drive::Widgets::TapPoint("TakeLoot")) {
            EXPECT_FALSE(IsVisible("DoubleLoot")) << "the lesson offers no doubling";
        }
        // Made anew each time, so nothing is remembered between moments and the next move follows
        // from the state of the game.
        Drive::Autoplay::BoardingLesson(Game()).Sail();
    }

    // The condition is tested before the first move, so nothing is played if it already holds.
    // Being stuck throws, because a failed ASSERT would leave only this helper and let the test
    // run on.
    void SailUntil(const std::function<bool()>& isDone) {
        for (int moment = 0; !isDone(); ++moment) {
            if (moment > MaxMoments) {
                throw std::runtime_error(fmt::format("Stuck in stage {}", CurrentStage()));
            }
            Sail();
        }
        // The last move may have left the finger down, and the ship would go on being steered.
        Game().Touch().Release();
    }

    void SailToStage(int stage) {
        // Relies on the stages being numbered in the order they are played. With >=, a stage that
        // passes between two looks does not leave the loop waiting for it.
        SailUntil([&] { return CurrentStage() >= stage; });
    }

    void ExpectSavesAsBefore() {
        auto records = Records();
        for (const auto& [key, json] : _recordsBefore) {
            // A record that has vanished reads as empty text here and fails under its own key.
            EXPECT_EQ(records[key], json) << key;
        }
        EXPECT_FALSE(Resolve<Saves::TutorialSave>().IsTutorialCompleted(TutorialType::Boarding));
        // Were saving still suspended after the lesson, later progress would not be written.
        EXPECT_FALSE(Saves::SaveService::IsSavingSuspended());
    }

    std::map<std::string, std::string> _recordsBefore;
};

TEST_F(BoardingLessonTest, TheLessonIsPlayedThroughAndItsLootIsKept) {
    SetOut();
    Play("wait 1");
    EXPECT_TRUE(FindAllInScene<Weapon::Cannon>().empty()) << "the ship sets out unarmed";
    SailToStage(OpenShips);
    Play("wait 1");
    EXPECT_TRUE(IsVisible("Questline")) << "the lesson's own goals are shown";
    SailToStage(CageCrew);
    for (const auto& cannon : FindAllInScene<Weapon::Cannon>()) {
        EXPECT_EQ(cannon->Model()->name, "Grapeshot_1");
    }
    SailToStage(Done);
    EXPECT_TRUE(Resolve<Saves::TutorialSave>().IsTutorialCompleted(TutorialType::Boarding));
    const int coins = Wallet().GetValue(CurrencyType::Coins);
    const auto cargo = Player().hold->Amounts();
    // Loot may end up in the wallet or in the hold, so this fails only when both show no gain.
    EXPECT_FALSE(cargo.IsEmpty() && coins <= 40) << "boarding brought something in";
    for (const auto& [type, amount] : cargo) {
        EXPECT_EQ(Saves::SaveService::LoadInt(Holding::HoldWalletSync::AmountKey(type)), amount)
            << "the hold is written as soon as saving resumes";
    }

    SailUntil([] { return SceneManager::ActiveSceneName() == "Port"; });
    Play("until hidden LoadingCurtain");
    EXPECT_TRUE(Resolve<Saves::TutorialSave>().IsTutorialCompleted(TutorialType::Boarding));
    // Only a lower bound, so coins that are added on the way home do no harm.
    EXPECT_GE(Wallet().GetValue(CurrencyType::Coins), coins);
    EXPECT_NE(GoLabel(), "Try Boarding!");
    // After a restart the wallet and the ships have to come from the save, not from memory.
    RestartInPort();
    EXPECT_GE(Wallet().GetValue(CurrencyType::Coins), coins) << "the loot was saved";
    EXPECT_EQ(Resolve<Saves::ShipsSave>().OwnedShips().size(), 2u);
}

TEST_F(BoardingLessonTest, TheScriptedPlayerTakesTheLessonAndSailsOutInTheNewShip) {
    Drive::Autoplay::Captain captain(Game());
    // The scene's name alone is not enough: the map can be active before there is a player on it.
    const auto isAtSea = [] { return SceneManager::ActiveSceneName().starts_with("Map_") && Lookout::Player(); };
    for (int moment = 0; !isAtSea(); ++moment) {
        // Twice the usual limit, as the captain also finds his own way through the port and out to
        // sea.
        ASSERT_LT(moment, MaxMoments * 2) << "stuck " << captain.Intent();
        captain.Act();
    }
    EXPECT_TRUE(Resolve<Saves::TutorialSave>().IsTutorialCompleted(TutorialType::Boarding));
    const auto& second = *Resolve<Corvane::Game::GameSettings>().availableShips[1];
    EXPECT_EQ(Resolve<Saves::ShipsSave>().GetSelectedShipData()->id, second.id);
    EXPECT_FALSE(FindAllInScene<Weapon::Cannon>().empty()) << "its own cannons are back on board";
}

TEST_F(BoardingLessonTest, WithoutTheCageShipTheLessonEndsAfterTheOpenShips) {
    SetOut();
    // The manager exists only once the lesson's scene is loaded, so the flag is set after SetOut
    // and before the open ships are dealt with.
    Lesson()->skipCageShipStage = true;
    SailToStage(OpenShips);
    // Waits for whatever stage comes next rather than for a certain one, so that a visit to
    // CageCrew would be noticed.
    SailUntil([&] { return CurrentStage() != OpenShips; });
    EXPECT_EQ(CurrentStage(), CageShip) << "straight to the closing words";
    EXPECT_FALSE(BoardingTutorialManager::CageEnemyInstance());
    SailToStage(Done);
    EXPECT_TRUE(Resolve<Saves::TutorialSave>().IsTutorialCompleted(TutorialType::Boarding));
}

TEST_F(BoardingLessonTest, LeavingMidwayLeavesEverySaveAsItWas) {
    // Each round begins and ends in port with unchanged records, so the one snapshot from SetUp
    // serves all four.
    for (const Stage stage : {Welcome, OpenShips, CageCrew, CageShip}) {
        SetOut();
        SailToStage(stage);
        Play("wait 0.5");
        // Here the lesson is left by losing the ship; at the other stages the game is restarted in
        // the middle of it.
        if (stage == CageCrew) {
            const Ref<BoardingTutorialManager> lesson = Lesson();
            Player().unitEntity->healthComponent->ChangeHealth(-1e6f);
            ASSERT_TRUE(Game().RunUntil([&] { return !lesson; }, 40.0));
        } else {
            RestartInPort();
        }
        AwaitPort();
        ExpectSavesAsBefore();
        EXPECT_EQ(GoLabel(), "Try Boarding!");
    }
}

TEST_F(BoardingLessonTest, AShipLostWithoutBeingBoardedIsReplaced) {
    SetOut();
    for (const Stage stage : {OpenShips, CageCrew, CageShip}) {
        SailToStage(stage);
        const auto& spawner = *Lesson()->Spawner();
        // Waits for a ship to be afloat and for the popup to close before sinking the ship.
        SailUntil([&] { return !spawner.GetActiveEnemies().empty() && !IsVisible("TutorialPopup"); });
        const Ref<EnemyController> awaited = spawner.GetActiveEnemies().front();
        awaited->GetHealthComponent()->ChangeHealth(-1e6f);
        // The list may still hold the sunk ship for a while, so its first entry must also have
        // health left before it counts as the replacement.
        ASSERT_TRUE(Game().RunUntil(
            [&] {
                const auto afloat = spawner.GetActiveEnemies();
                return !afloat.empty() && afloat.front()->unitEntity->healthComponent->Health() > 0.0f;
            },
            10.0))
            << "in stage " << static_cast<int>(stage);
        // Her crew was beaten in the stage before. A replacement with fresh hands would have to be
        // fought all over again.
        if (stage == CageShip) {
            EXPECT_TRUE(spawner.CageEnemy()->GetCrewComponent()->IsDead()) << "its crew stays beaten";
        }
    }
    SailToStage(Done);
}

TEST_F(BoardingLessonTest, AnOpenShipAppearsInOpenWaterWhenTheCameraLooksOverAnIsland) {
    SetOut();
    SailToStage(OpenShips);
    const auto& grid = Resolve<Navigation::Grid::NavigationGrid>();
    const float distance = Tutorial::Boarding::BoardingTutorialSpawner::CameraSpawnDistance;
    // The place on the lesson's sea from which the most of the ring at the spawning distance is land, up to three
    // quarters of it.
    constexpr int Bearings = 36;
    // Looks at 36 points, one every 10 degrees, on the ring around the eye, and counts those whose
    // grid cell cannot be sailed. Bearing 9 is 90 degrees, the point straight along z.
    const auto landOnRing = [&](Vector3 eye) {
        int land = 0;
        for (int bearing = 0; bearing < Bearings; ++bearing) {
            const float angle = 2.0f * Math::Pi * static_cast<float>(bearing) / Bearings;
            const Vector3 point{eye.x + std::cos(angle) * distance, 0.0f, eye.z + std::sin(angle) * distance};
            land += grid.IsWalkable(grid.WorldToGrid(point)) ? 0 : 1;
        }
        return land;
    };
    Vector3 eye;
    int mostLand = 0;
    for (float x = -200.0f; x <= 200.0f; x += 10.0f) {
        for (float z = -200.0f; z <= 200.0f; z += 10.0f) {
            // At most 27 of the 36 bearings may be land, so at least nine are left where a ship
            // can be put.
            if (const int land = landOnRing({x, 0.0f, z}); land > mostLand && land <= 3 * Bearings / 4) {
                mostLand = land;
                eye = {x, 0.0f, z};
            }
        }
    }
    // More than 18 of 36 must be land. A bearing picked blindly would then miss the water more
    // often than not, and getting all twelve spawns right by luck would happen less than once in
    // 4096 runs.
    ASSERT_GT(mostLand, Bearings / 2) << "the lesson's sea has an island as wide as the ring";

    auto& spawner = *Lesson()->Spawner();
    Transform& camera = Camera::Main()->GetTransform();
    for (int spawn = 0; spawn < 12; ++spawn) {
        // Put back before each spawn, as the camera may have moved since; its height is kept.
        camera.SetPosition({eye.x, camera.Position().y, eye.z});
        // As the sea lay before the ship came, which holds its own cells from then on.
        const std::vector<bool> wasOpen = [&] {
            std::vector<bool> open;
            // Row by row with x running fastest, the order IndexOf must share: on a grid 100 wide,
            // cell (3, 2) is entry 203.
            for (int y = 0; y < grid.GridHeight(); ++y) {
                for (int x = 0; x < grid.GridWidth(); ++x) {
                    open.push_back(grid.IsWalkable({x, y}));
                }
            }
            return open;
        }();
        spawner.SpawnOpenShip(1);
        const Ref<EnemyController> ship = spawner.OpenEnemies()[1];
        ASSERT_TRUE(ship);
        const Vector3 at = ship->GetTransform().Position();
        const Vector2Int cell = grid.WorldToGrid(at);
        // Has to hold before the cell is used as an index into wasOpen.
        ASSERT_TRUE(grid.IsInsideGrid(cell));
        EXPECT_TRUE(wasOpen[grid.IndexOf(cell)]) << "put down on land at " << at.x << " " << at.z;
        // The eye is set to the ship's height, so that only the distance across the water counts.
        EXPECT_NEAR((at - Vector3{eye.x, at.y, eye.z}).Magnitude(), distance, 0.5f);
        // Takes the ship out of the sea and empties slot 1 for the next spawn.
        ship->GetGameObject().SetActive(false);
        spawner.ClearOpenEnemy(1);
    }
}

} // namespace
} // namespace Tests

namespace Tests {
namespace {

/// The developers' test that plays the boarding lesson by itself.
class BoardingAutomation : public PortTest {
protected:
    // The tester is looked up only after the lesson's scene has replaced the one that was loaded.
    // It lives on through the reloads, as its run count shows.
    void Start() {
        Play("load BoardingAutotest\nuntil scene BoardingTutorial");
        tester = FindInScene<BoardingAutomationTest>();
        ASSERT_TRUE(tester);
    }

    // Reads the file afresh at each call; if it cannot be opened, the list is empty.
    std::vector<std::string> LogFile() const {
        std::ifstream file(tester->LogPath());
        std::vector<std::string> lines;
        for (std::string line; std::getline(file, line);) {
            lines.push_back(line);
        }
        return lines;
    }

    // Searches within single lines, so text that runs over a line break is not found.
    static bool Mentions(const std::vector<std::string>& lines, std::string_view text) {
        return std::ranges::any_of(lines,
                                   [&](const std::string& line) { return line.find(text) != std::string::npos; });
    }

    Ref<BoardingAutomationTest> tester;
};

TEST_F(BoardingAutomation, CompletesRunAfterRunAndLogsTheCurrentOne) {
    Start();
    // A count of 3 means the third run has begun and two are complete, hence exactly two successes
    // in the log.
    ASSERT_TRUE(Game().RunUntil([&] { return tester->RunCount() > 2; }, 600.0));
    EXPECT_EQ(log.TakeInfos("SUCCEEDED! Reloading to Port..."), 2u);
    EXPECT_EQ(tester->LogPath().filename(), "boarding_test.log");
    const std::vector<std::string> lines = LogFile();
    ASSERT_FALSE(lines.empty());
    EXPECT_TRUE(lines.front().ends_with("[BoardingTutorial Autotest]</b></color> Starting Run #3")) << lines.front();
    EXPECT_TRUE(lines.front().starts_with("[20")) << "stamped with the date";
    EXPECT_FALSE(Mentions(lines, "Run #2")) << "the file holds the current run only";

    // Loads the tester's scene a second time while the first tester is still alive.
    Play("load BoardingAutotest\nwait 0.5");
    EXPECT_EQ(FindAllInScene<BoardingAutomationTest>().size(), 1u) << "a second one removes itself";
}

TEST_F(BoardingAutomation, GivesUpWithAnErrorWhenNoLootDialogComes) {
    Start();
    Play("wait 0.5");
    // The dialog is hidden until there is loot to show, so the search has to include inactive
    // objects.
    FindInScene<Corvane::UI::Dialogs::BoardingLootDialog>(Inactive::Include)->GetGameObject().Destroy();
    // The limit of 200 s covers the sail to the first ship as well as the 80 s the tester waits
    // for the dialog.
    ASSERT_TRUE(Game().RunUntil([&] { return log.TakeErrors("did not open within 80 s") == 1; }, 200.0));
    // Time enough for a further run or a second target to show up, if the tester went on by
    // mistake.
    Play("wait 20");
    EXPECT_EQ(tester->RunCount(), 1);
    const std::vector<std::string> lines = LogFile();
    EXPECT_TRUE(Mentions(lines, "Boarding started on ship index 0")) << "the boarding itself went well";
    EXPECT_FALSE(Mentions(lines, "Target ship index: 1")) << "and the run ended there";
}

} // namespace
} // namespace Tests

namespace Tests {
namespace {

TEST_F(PortTest, TheSpeedReadoutFollowsTheShip) {
    Play("load SpeedReadout\nuntil scene SpeedReadout\nstick 0 1\nwait 6");
    const auto label = FindInScene<RigidbodySpeedDisplay>();
    ASSERT_TRUE(label);
    float linear = 0.0f;
    float angular = 0.0f;
    // sscanf returns the number of values it read, so 2 means that both lines have the expected
    // form. The turning speed is checked for its form only.
    ASSERT_EQ(std::sscanf(label->GetComponent<Text>()->GetText().c_str(), "LIN: %f\nANG: %f", &linear, &angular), 2);
    const float speed = Resolve<Units::Player::PlayerController>().physicsComponent->root->LinearVelocity().Magnitude();
    // The margin grows with speed: at 10 it is 0.5 + 2 = 2.5, which allows for a label slightly
    // behind the ship.
    EXPECT_NEAR(linear, speed, 0.5f + speed * 0.2f);
    // Near standstill the margin above would also accept a label stuck at zero, so the ship must
    // really be under way.
    EXPECT_GT(linear, 1.0f);
}

} // namespace
} // namespace Tests
