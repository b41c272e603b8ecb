/*
 * Plays the first voyage and the lessons in port through the touch screen, then checks saves,
 * wallet and visible widgets. SailToStage and SailToPort play the voyage, ArriveInPort skips it,
 * and FollowHand works through the lessons that come after. ExpectEquippedAtSea is the common
 * ending, which finds the bought cannon mounted and upgraded in the next map. The helpers look
 * their services up through Resolve on each call, so they can be used again after Restart. Each
 * helper that starts a voyage waits for its scene first, because a test may begin or restart while
 * the game is still loading.
 */
#include "Content/Tutorial/TutorialCatalogue.h"
#include "Content/Weapons/WeaponCatalogue.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Render/Camera.h"
#include "Engine/Scene/PerRun.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/Screen.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/UiHitTest.h"
#include "Scripts/Economy/Core/CurrencyModel.h"
#include "Scripts/Game/GameSettings.h"
#include "Scripts/Saves/ShipsSave.h"
#include "Scripts/Saves/TutorialSave.h"
#include "Scripts/Saves/WeaponsSave.h"
#include "Scripts/Tutorial/GameplayTutorialManager.h"
#include "Scripts/Tutorial/StartTutorialConfig.h"
#include "Scripts/UI/Dialogs/TutorialPopup.h"
#include "Scripts/UI/ShipOnScreen.h"
#include "Scripts/Units/Enemies/EnemyController.h"
#include "Scripts/Units/Player/PlayerController.h"
#include "Scripts/Weapon/Data/CannonModel.h"
#include "Tests/EndToEnd/GameTest.h"
#include "Tools/Drive/Autoplay/FirstVoyage.h"
#include "Tools/Drive/Autoplay/PortLesson.h"
#include "Tools/Drive/Widgets.h"

namespace Tests {
namespace {

using namespace Engine;
using namespace Corvane;
using Drive::Widgets::IsVisible;
using Economy::CurrencyType;
using Saves::TutorialType;
using Tutorial::GameplayTutorialManager;

// Unscoped, so that a value converts to the int that CurrentStage returns: Demo is 0 and Docking
// is 4. The order has to match the order in which the voyage plays its stages.
enum Stage { Demo, Buoys, Gunnery, Looting, Docking };

// The gems a voyage has brought in once Docking begins; at the four stages before it the purse
// holds none.
constexpr int RewardGems = 25;
/// Armory, buy; dock, bow; bow, upgrade; go.
constexpr int EquipmentTaps = 7;

/// A new player, who knows only what the screen shows: its popups, arrows, hints and hand.
class TutorialTest : public GameTest {
protected:
    static int CurrentStage() { return Drive::Autoplay::FirstVoyage::CurrentStage(); }
    Units::Player::PlayerController& Player() { return Resolve<Units::Player::PlayerController>(); }
    Economy::CurrencyModel& Wallet() { return Resolve<Economy::CurrencyModel>(); }
    bool IsCompleted(TutorialType type) { return Resolve<Saves::TutorialSave>().IsTutorialCompleted(type); }
    void AwaitScene(const std::string& name) { Play("until scene " + name + "\nuntil hidden LoadingCurtain"); }

    void Sail() { Drive::Autoplay::FirstVoyage(Game()).Sail(); }

    // Asks isDone before every stretch of sailing, so a condition that already holds costs no
    // move. The counter runs from 0 to 800, which allows 801 stretches before the test fails with
    // the stage it was stuck in.
    void SailUntil(const std::function<bool()>& isDone) {
        for (int moment = 0; !isDone(); ++moment) {
            if (moment > 800) {
                throw std::runtime_error(fmt::format("Stuck in stage {}", CurrentStage()));
            }
            Sail();
        }
        // Lets go of the stick, so that the steering does not run on into whatever the test does
        // next.
        Game().Touch().Release();
    }

    // The match is exact: a stage that passes between two looks is not recognised later, and the
    // voyage then ends in the exception of SailUntil.
    void SailToStage(int stage) {
        AwaitScene("Tutorial");
        SailUntil([&] { return CurrentStage() == stage; });
    }

    // May also be called in the middle of a voyage, since waiting for a scene that is already
    // active does not start it again.
    void SailToPort() {
        AwaitScene("Tutorial");
        SailUntil([] { return SceneManager::ActiveSceneName() == "Port"; });
    }

    /// As if the first voyage had brought in this much.
    void ArriveInPort(int coins, int gems) {
        // The voyage is marked completed and the purse filled before the port loads, so the port
        // finds both on arrival. Add puts the amounts on top of what the wallet holds, which is
        // nothing in a new game.
        AwaitScene("Tutorial");
        Resolve<Saves::TutorialSave>().SetCompleted(TutorialType::Base);
        Wallet().Add(CurrencyType::Coins, coins);
        Wallet().Add(CurrencyType::Gems, gems);
        Play("load Port");
    }

    // Returns the point the hand shows after 0.6 seconds on screen. It is read anew for each step,
    // as the hand moves from one control to the next.
    Vector2 AwaitHand() {
        Play("until visible TutorialHand\nwait 0.6");
        return Drive::Autoplay::PortLesson::HandPoint().value();
    }

    /// Also says yes to an offer of coins for gems.
    void FollowHand(int taps) {
        for (int tap = 0; tap < taps; ++tap) {
            Drive::Autoplay::PortLesson(Game()).FollowHand();
        }
    }

    // A failed ASSERT leaves only this helper, not the test that called it. The newest cannon is
    // taken from the back of the owned list and matched by guid with the entry on the bow, so a
    // cannon bought but left in the dock fails here.
    void ExpectEquippedAtSea() {
        AwaitScene("Map_1");
        EXPECT_TRUE(IsCompleted(TutorialType::Equipment));
        const auto& equipment = Resolve<Saves::ShipsSave>().GetSelectedShipData()->equipment;
        ASSERT_EQ(equipment.size(), 5u);
        const auto bow = std::ranges::find(equipment, "Front_spot_0", [](const auto& entry) { return entry->slotID; });
        ASSERT_NE(bow, equipment.end());
        const auto cannon = Resolve<Saves::WeaponsSave>().OwnedWeapons().back();
        EXPECT_EQ(cannon->guid, (*bow)->guid);
        EXPECT_EQ(cannon->id, "Mid_1");
        EXPECT_EQ(cannon->level, 1);
    }
};

TEST_F(TutorialTest, ANewPlayerIsLedFromAnEmptyFolderToTheFirstSeaAndLaterToAnUpgrade) {
    SailToPort();
    EXPECT_TRUE(IsCompleted(TutorialType::Base));
    FollowHand(EquipmentTaps);
    ExpectEquippedAtSea();
    EXPECT_EQ(Wallet().GetValue(CurrencyType::Gems), RewardGems) << "The loot alone pays for the lessons";

    // With the equipment lesson done and no coins to spare, the port must stay quiet. After 100
    // coins are added and the port is loaded again, two taps complete the upgrade lesson.
    Play("load Port\nwait 1.5");
    EXPECT_FALSE(IsVisible("PortTutorial"));
    EXPECT_FALSE(IsVisible("Shops/Upgrades"));

    Wallet().Add(CurrencyType::Coins, 100);
    Play("load Port");
    FollowHand(2);
    EXPECT_TRUE(IsCompleted(TutorialType::Upgrade));
    EXPECT_EQ(Resolve<Saves::ShipsSave>().GetSelectedShipData()->GetStatLevel(StatsSystem::Data::StatType::Capacity),
              1);
    Play("until hidden PortTutorial\nuntil tappable Go");
}

TEST_F(TutorialTest, QuittingStartsTheVoyageAgainUntilItsLastStageHasBegun) {
    // SailToStage waits for the tutorial scene, so each pass also proves that the restart before
    // it led back to the voyage. Only the restart during Docking leads to the port instead.
    for (const Stage stage : {Demo, Buoys, Gunnery, Looting, Docking}) {
        SailToStage(stage);
        EXPECT_EQ(Wallet().GetValue(CurrencyType::Gems), stage == Docking ? RewardGems : 0);
        Restart();
    }
    AwaitScene("Port");
    FollowHand(EquipmentTaps);
    ExpectEquippedAtSea();
    EXPECT_EQ(Wallet().GetValue(CurrencyType::Gems), RewardGems) << "The hold's coins were kept";
}

TEST_F(TutorialTest, BeingSunkStartsTheVoyageAgain) {
    SailToStage(Looting);
    Player().unitEntity->healthComponent->ChangeHealth(-1e6f);
    // Held from before the game runs on, so that it goes null when the sunk voyage is destroyed.
    // The scene's name alone would not tell the new voyage from the old one, as both are called
    // Tutorial.
    const Ref<GameplayTutorialManager> sunkVoyage = FindInScene<GameplayTutorialManager>();
    ASSERT_TRUE(Game().RunUntil([&] { return !sunkVoyage; }, 30.0));
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Tutorial");
    SailToPort();
    EXPECT_EQ(Wallet().GetValue(CurrencyType::Gems), RewardGems);
}

TEST_F(TutorialTest, AFleetThatTheCloudRestoresMidwayIsKept) {
    SailToStage(Looting);
    // Marks the voyage completed from outside while it is still at Looting, before the reward is
    // paid. The fleet is then copied for comparison, and the purse must still be empty on arrival.
    Resolve<Saves::TutorialSave>().SetCompleted(TutorialType::Base);
    const auto fleet = Resolve<Saves::ShipsSave>().OwnedShips();
    SailToPort();
    EXPECT_EQ(Resolve<Saves::ShipsSave>().OwnedShips(), fleet);
    EXPECT_EQ(Wallet().GetValue(CurrencyType::Gems), 0);
}

TEST_F(TutorialTest, AnAutopilotThatArrivesBeforeItsStageStillEndsIt) {
    // The stage list has to be changed before the tutorial scene reads it, hence the stop at
    // Bootstrap. A copy of the last stage goes in front and moves the others up by one, so the
    // stage that Buoys numbers 1 is now found at 2.
    Play("until scene Bootstrap");
    auto& stages = PerRun<Content::TutorialCatalogue>().firstVoyage.stages;
    stages.insert(stages.begin(), stages.back());
    AwaitScene("Tutorial");
    Play("wait 40\ntap TutorialContinue\nwait 2.5");
    EXPECT_EQ(CurrentStage(), 2);
    EXPECT_FALSE(IsVisible("GameScreen"));
    Play("tap TutorialContinue\nuntil hidden TutorialPopup\nuntil visible GameScreen 1");
}

TEST_F(TutorialTest, APopupThatIsAskedForWhileItFadesComesBack) {
    SailToStage(Buoys);
    Play("until tappable TutorialContinue\ntap TutorialContinue");
    const auto popup = FindInScene<UI::Dialogs::TutorialPopup>();
    // Asked for straight after the tap, while the popup is still fading out. The request is not
    // met at once, so the popup is first seen inactive, and active only after the wait.
    popup->ShowDialog();
    EXPECT_FALSE(popup->IsActive());
    Play("wait 2");
    EXPECT_TRUE(popup->IsActive());
    EXPECT_FALSE(IsVisible("GameScreen"));
    Play("tap TutorialContinue\nuntil hidden TutorialPopup\nuntil visible GameScreen 1");
}

/// The captain's card stands along the foot of the screen, and the camera holds our ship in the middle: on a squat
/// screen the card would reach over her, so its picture is drawn smaller there, and only there.
TEST_F(TutorialTest, TheCaptainsCardLeavesOurShipInViewOnATallAndASquarePhone) {
    for (const Vector2Int size : {Vector2Int{540, 960}, Vector2Int{720, 960}}) {
        SCOPED_TRACE(size.x);
        // The window size is set before Restart, so that the new game opens with it. Buoys can be
        // reached again on the second pass because a voyage left before Docking starts over.
        options.windowSize = size;
        Restart();
        SailToStage(Buoys);
        Play("until tappable TutorialContinue");
        const auto popup = FindInScene<UI::Dialogs::TutorialPopup>();
        const Ref<Collider> hull = Corvane::UI::SolidBodyOf(Player().unitEntity->GetTransform());
        ASSERT_TRUE(hull && popup->infoImage->IsActiveAndEnabled());
        const Rect ship = Corvane::UI::ShipOnScreen(*hull, *Camera::Main()).value();
        const Rect card = RectTransform::Of(*popup->dialogGO).ScreenRect();
        EXPECT_FALSE(card.Overlaps(ship)) << "The card's top at " << card.Max().y << " is over our ship at " << ship.y;
        const float picture = RectTransform::Of(*popup->infoImage).LocalRect().height;
        if (size.x == 540) {
            EXPECT_FLOAT_EQ(picture, popup->pictureSize.y) << "The picture is drawn smaller where the card fits";
        } else {
            EXPECT_LT(picture, popup->pictureSize.y);
        }
        Play("tap TutorialContinue\nuntil hidden TutorialPopup");
    }
}

TEST_F(TutorialTest, ThePortsLessonsResumeAfterQuittingAndGemsMakeUpForCoins) {
    ArriveInPort(100, RewardGems);
    // A selection is lost with the game; what was bought, mounted or improved is not.
    for (const int taps : {1, 2, 1, 2, 1, 2}) {
        FollowHand(taps);
        Restart();
        AwaitScene("Port");
    }
    Play("wait 1.5");
    EXPECT_FALSE(IsVisible("PortTutorial"));
    Play("tap Go");
    ExpectEquippedAtSea();
}

TEST_F(TutorialTest, TappingEverywhereElseNeitherSpendsNorStrands) {
    ArriveInPort(275, RewardGems);
    for (int tap = 0; tap < EquipmentTaps; ++tap) {
        const Vector2 wanted = AwaitHand();
        const int coins = Wallet().GetValue(CurrencyType::Coins);
        // The control under the hand is remembered, so that the grid of taps can leave it out.
        // Points where nothing is hit are tapped too, while Close and Armory are skipped because
        // they open or leave a dialog by design.
        const Ref<GameObject> control = UiHitTest::Top(wanted);
        for (float x = 20.0f; x < static_cast<float>(Screen::Width()); x += 45.0f) {
            for (float y = 20.0f; y < static_cast<float>(Screen::Height()); y += 45.0f) {
                const Ref<GameObject> hit = UiHitTest::Top({x, y});
                if (hit != control && !(hit && (hit->Name() == "Close" || hit->Name() == "Armory"))) {
                    Game().Touch().Tap(Vector2{x, y});
                }
            }
        }
        // A stray tap may have opened a weapon's preview, which has to be closed before the hand's
        // place can be compared.
        if (Game().Wait(0.5); IsVisible("WeaponPreviewDialog")) {
            Play("tap WeaponPreviewDialog/Close");
        }
        ASSERT_EQ(AwaitHand(), wanted) << "Before tap " << tap;
        ASSERT_EQ(Wallet().GetValue(CurrencyType::Coins), coins);
        // Counting starts at 0, so this is the buying step. The extra FollowHand opens the armory
        // again and is not one of the seven.
        if (tap == 1) { // Leaving the armory empty-handed brings the hand back to its door.
            Play("tap WeaponsShopDialog/Close");
            FollowHand(1);
        }
        FollowHand(1);
    }
    ExpectEquippedAtSea();
    EXPECT_EQ(Wallet().GetValue(CurrencyType::Gems), RewardGems);
}

TEST_F(TutorialTest, ALessonThatCannotBePaidForLeavesThePortOpen) {
    ArriveInPort(0, 1);
    Play("wait 1.5");
    EXPECT_FALSE(IsVisible("PortTutorial"));

    // Exactly the cannon's price, so four taps buy and mount it and nothing is left for the
    // upgrade. The lesson then has to give way to Go without being counted as completed.
    Wallet().Add(CurrencyType::Coins, PerRun<Content::WeaponCatalogue>().Find("Mid_1")->price);
    Play("load Port");
    FollowHand(4);
    Play("until hidden PortTutorial 1\ntap Go\nuntil scene Map_1");
    EXPECT_FALSE(IsCompleted(TutorialType::Equipment));
}

TEST_F(TutorialTest, AShopWithoutTheWantedItemEndsTheLesson) {
    AwaitScene("Tutorial");
    // The cannon is taken off sale before the port loads. The one tap opens the armory, where the
    // lesson finds nothing to point at and has to end.
    std::erase(Resolve<Corvane::Game::GameSettings>().availableWeapon,
               PerRun<Content::WeaponCatalogue>().Find("Mid_1"));
    ArriveInPort(275, 0);
    FollowHand(1);
    Play("until hidden PortTutorial 1\ntap WeaponsShopDialog/Close\nuntil tappable Go");
}

TEST_F(TutorialTest, TheVeilWaitsForAPlayerWhoHasTurnedToAnotherShip) {
    ArriveInPort(275, 0);
    // Three seconds is twice the wait after which other tests expect the port to have settled, so
    // a veil that was merely late would be seen.
    Play("until tappable NextShip\ntap NextShip\nwait 3");
    EXPECT_FALSE(IsVisible("PortTutorial"));
    Play("tap PreviousShip");
    FollowHand(EquipmentTaps);
    ExpectEquippedAtSea();
}

} // namespace
} // namespace Tests
