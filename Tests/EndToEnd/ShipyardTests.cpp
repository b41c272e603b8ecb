/*
 * Plays the port as a player would, with taps, drags and waits, then compares what the screen
 * shows with what the save data and the scene hold. Setup goes around the touch controls: weapons
 * and coins are put straight into the dock and wallet, and whole fleets arrive as cloud records in
 * JSON. The fixture's readers turn the mounts and the dock's page into plain lists, so that a test
 * can state a layout as names. Where a result has to last, the same checks run before and after a
 * restart of the port. Positions on the screen depend on the window's shape, so a new size is set
 * before a restart and read after it.
 */
#include "Engine/Core/Bounds.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/UI/RectTransform.h"
#include "Platform/Cloud/CloudStore.h"
#include "Scripts/Attachments/AttachmentsController.h"
#include "Scripts/Economy/Core/CurrencyModel.h"
#include "Scripts/Economy/GemsExchangeService.h"
#include "Scripts/EnvironmentVisual/ShipCameraFramer.h"
#include "Scripts/EnvironmentVisual/WaterWavesController.h"
#include "Scripts/Game/GameSettings.h"
#include "Scripts/Inventory/LineConnector.h"
#include "Scripts/Inventory/PortInventory.h"
#include "Scripts/Inventory/ShipInventory.h"
#include "Scripts/Inventory/ShipInventorySlot.h"
#include "Scripts/Port/PortDecorationController.h"
#include "Scripts/Port/PortDecorationRegistry.h"
#include "Scripts/Port/ShipPortVisualHolder.h"
#include "Scripts/Port/ShipsController.h"
#include "Scripts/Questlines/Core/SceneQuestlinesView.h"
#include "Scripts/Saves/Core/SaveService.h"
#include "Scripts/Saves/Core/SavesKeys.h"
#include "Scripts/Saves/ShipsSave.h"
#include "Scripts/Saves/TutorialSave.h"
#include "Scripts/Services/Cloud/CloudSaveService.h"
#include "Scripts/Services/Cloud/CloudService.h"
#include "Scripts/Services/Location/ILocationService.h"
#include "Scripts/Ship/Data/ShipModel.h"
#include "Scripts/Weapon/Cannon.h"
#include "Tests/EndToEnd/PortTest.h"
#include "Tools/Drive/Widgets.h"

#include <gmock/gmock.h>

#include <set>

namespace Tests {

using namespace Engine;
using namespace Corvane;
using Drive::Widgets::IsVisible;
using Economy::CurrencyType;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

namespace {

/// A new player in port: a tartane with two cannons on each broadside.
class ShipyardTest : public PortTest {
protected:
    Economy::CurrencyModel& Wallet() { return Resolve<Economy::CurrencyModel>(); }
    Saves::ShipsSave& Ships() { return Resolve<Saves::ShipsSave>(); }
    Inventory::PortInventory& Dock() { return Resolve<Inventory::PortInventory>(); }
    // The index is a place in the settings' list of ships, not an ID; place 1 is the sloop.
    int PriceOf(int ship) { return Resolve<Corvane::Game::GameSettings>().availableShips[ship]->price; }
    // Names the ship being looked at, which need not be owned: a swipe to the unbought sloop
    // already changes it.
    std::string OnShow() { return State()["shipyard"].Get<std::string>("onShow"); }

    // The wait after each tap lets one change finish before the next begins. A name is pasted into
    // the command as it stands, so a pair of coordinates such as "200 800" works too.
    void Tap(std::initializer_list<std::string_view> names) {
        for (const std::string_view name : names) {
            Play(fmt::format("tap {}\nwait 0.6", name));
        }
    }

    // The ID must be one that the settings know, since the result is dereferenced at once. The
    // weapon joins the dock, not a mount.
    void Receive(std::string_view weapon) {
        Dock().AddItem(*Resolve<Corvane::Game::GameSettings>().GetWeaponByID(weapon));
    }

    // Each call raises the revision by 1000, so the first record carries 1000 and the second 2000,
    // whichever keys they are for. A later record in a test thus never comes with an older or
    // equal number.
    void ReceiveFromCloud(const std::string& key, const std::string& json) {
        Saves::SaveService::ApplyCloudData({{key, json}}, {{key, _cloudRevision += 1000}});
        Play("wait 0.6");
    }

    /// The armed spots of the ship on show, on which the record, the slots and the ship itself must agree.
    std::vector<std::string> Armed() {
        // The spots come back in the order of the save record, so a caller may use ElementsAre to
        // check that order too. There must be a selected ship, as its record is dereferenced
        // without a check.
        auto& shipyard = Resolve<Port::ShipsController>();
        const auto& mounts = *FindInScene<Inventory::ShipInventory>();
        std::vector<std::string> spots;
        for (const auto& entry : shipyard.TryGetSelectedShipData()->equipment) {
            spots.push_back(entry->slotID);
            // An empty slot counts as an empty GUID, so a cannon that is recorded but not shown
            // fails here with the spot's name.
            const auto item = mounts.GetSlotByID(entry->slotID)->Item();
            EXPECT_EQ(item ? item->guid : "", entry->guid) << entry->slotID;
        }
        // The loop above looks only at recorded spots. This count catches the opposite case, a
        // slot that shows a cannon the record does not have.
        EXPECT_EQ(std::ranges::count_if(mounts.slots, [](const auto& slot) { return !slot->IsEmpty(); }),
                  std::ssize(spots));
        // Counts the cannons of the whole scene, so models left behind by a ship that was swapped
        // out would make the number too high.
        EXPECT_EQ(FindAllInScene<Weapon::Cannon>().size(), spots.size());
        return spots;
    }

    /// The models on the dock's current page.
    std::vector<std::string> Docked() {
        // Empty slots are skipped, so the list tells the order of the weapons but not the gaps
        // between them. Weapons on other pages are not in it.
        std::vector<std::string> ids;
        for (const auto& slot : Dock().slots) {
            if (!slot->IsEmpty()) {
                ids.push_back(slot->Item()->id);
            }
        }
        return ids;
    }

private:
    // GoogleTest builds a new fixture for every test, so the count starts again from 0 each time.
    int64_t _cloudRevision = 0;
};

// The first tap picks a cannon up and the second puts it down. Tapping the same mount twice lets
// go, which is why the dock is unchanged after the first three taps.
TEST_F(ShipyardTest, CannonsMoveByTwoTapsAndStayWhereTheyWerePut) {
    Receive("Long_1");
    Tap({"Dock_0", "Left_spot_0", "Left_spot_0"}); // An occupied mount is selected, not replaced.
    EXPECT_THAT(Docked(), ElementsAre("Long_1"));
    Tap({"Dock_0", "200 800", "Front_spot_0"}); // A tap on the sky lets go.
    EXPECT_THAT(Docked(), ElementsAre("Long_1"));

    // Three moves in a row: Long_1 from the dock to the bow, Left_spot_1 to the stern, and
    // Right_spot_0 into the dock. Four mounts stay armed and one Mid_0 lies in the dock.
    Tap({"Dock_0", "Front_spot_0", "Left_spot_1", "Back_spot_0", "Right_spot_0", "Dock_3"});
    // The first pass checks the moves themselves, the second what was saved of them, since the
    // port restarts in between.
    for (int visit = 0; visit < 2; ++visit) {
        EXPECT_THAT(Armed(), UnorderedElementsAre("Left_spot_0", "Right_spot_1", "Front_spot_0", "Back_spot_0"));
        EXPECT_THAT(Docked(), ElementsAre("Mid_0"));
        RestartInPort();
    }
    Play("tap Go\nuntil scene Map_1");
}

// Two moves are made with 0.15 seconds between taps instead of the usual 0.6, so a tap can land
// while the change before it is still playing. ElementsAre also fixes the order: the cannons that
// stayed come first, then the moved ones in the order of their moves.
TEST_F(ShipyardTest, QuickFingersLoseNoTap) {
    for (const std::string_view name : {"Left_spot_0", "Front_spot_0", "Left_spot_1", "Back_spot_0"}) {
        Play(fmt::format("tap {}\nwait 0.15", name));
    }
    Play("wait 0.6");
    EXPECT_THAT(Armed(), ElementsAre("Right_spot_0", "Right_spot_1", "Front_spot_0", "Back_spot_0"));
    EXPECT_FALSE(IsVisible("WeaponUpgradePopup"));
}

// The lesson is marked as not yet done and the wallet holds exactly the price of the second ship.
// Go must then lead to the lesson's scene.
TEST_F(ShipyardTest, TheSecondShipLeadsToTheBoardingLesson) {
    Resolve<Saves::TutorialSave>().ClearCompleted(Saves::TutorialType::Boarding);
    Wallet().Set(CurrencyType::Coins, PriceOf(1));
    Tap({"NextShip", "BuyShip"});
    Play("tap Go\nuntil scene BoardingTutorial");
}

TEST_F(ShipyardTest, TheDockPagesAndAnUnarmedShipCannotSail) {
    Receive("Long_1");
    Receive("Fire_1");
    // Two weapons received and four taken off the ship make six. A page holds five, so the last
    // one lies alone on the second page, which is the page on show.
    Tap({"Left_spot_0", "Dock_4", "Left_spot_1", "Dock_4", "Right_spot_0", "Dock_4", "Right_spot_1", "Dock_4"});
    EXPECT_THAT(Docked(), ElementsAre("Mid_0"));
    // Go is tapped with no cannon mounted. That the dock can still be paged and read afterwards
    // shows that the ship did not sail.
    Tap({"Go", "PreviousPage"});
    EXPECT_THAT(Docked(), ElementsAre("Long_1", "Fire_1", "Mid_0", "Mid_0", "Mid_0"));
    EXPECT_TRUE(IsVisible("NoCannons"));

    // Takes the only weapon of the second page. The page is then empty, so the dock must turn back
    // to the full first one, and a single mounted cannon is enough to clear the notice.
    Tap({"NextPage", "Dock_0", "Left_spot_1"});
    EXPECT_EQ(Docked().size(), 5u) << "the emptied page is left";
    EXPECT_FALSE(IsVisible("NoCannons"));
}

TEST_F(ShipyardTest, AClonedSlotStandsInForItsSource) {
    Receive("Long_1");
    const auto mount = FindInScene<Inventory::ShipInventory>()->GetSlotByID("Front_spot_0");
    // The copies go under a separate parent at the root of the same interface, which makes it
    // possible to count later what is left of them.
    RectTransform& overlay = RectTransform::Of(mount->GetTransform().Root()).CreateChild("Overlay");
    Dock().slots[0]->Clone(overlay).GetGameObject().SetName("From");
    // The mount is a ship slot, so its clone is one as well and the cast gives access to its line.
    auto& copy = static_cast<Inventory::ShipInventorySlot&>(mount->Clone(overlay));
    copy.GetGameObject().SetName("To");
    // Taken while the slot still has its own line. The copy's line must begin at this place, and
    // the slot's line must be off for as long as the copy stands in for it.
    const Vector3 lineStart = mount->line->GetTransform().Position();
    Play("wait 0.1");
    EXPECT_LT(Vector3::Distance(copy.line->GetTransform().Position(), lineStart), 0.5f);
    EXPECT_FALSE(mount->line->IsActiveAndEnabled());

    // If the second tap on From let go, the tap on To would have nothing to put down and Long_1
    // would still be in the dock.
    Tap({"From", "From", "To"}); // Unlike the slot itself, it does not let go at a second tap.
    EXPECT_THAT(Docked(), ElementsAre());
    // With the copy gone the slot gets its line back, and only From is left in the overlay.
    copy.GetGameObject().Destroy();
    Play("wait 0.1");
    EXPECT_TRUE(mount->line->IsActiveAndEnabled());
    EXPECT_EQ(overlay.ChildCount(), 1);
}

// The first restart moves the 120 coins into the wallet. If the stored amount outlived that, the
// second pass would find 240.
TEST_F(ShipyardTest, CoinsLeftInTheHoldAreBankedOnce) {
    Saves::SaveService::SaveInt("HoldAmount_Coins", 120);
    for (int visit = 0; visit < 2; ++visit) {
        RestartInPort();
        EXPECT_EQ(Wallet().GetValue(CurrencyType::Coins), 120);
    }
}

TEST_F(ShipyardTest, ShipsAreBoughtInOrderAndPaidForOnce) {
    Wallet().Set(CurrencyType::Coins, 2 * PriceOf(2));
    EXPECT_TRUE(IsVisible("NextShip/Badge"));
    // A drag of 40 pixels is too short to change the ship, while one of 380 pixels turns to the
    // next.
    Play("drag 270 600 230 600\nwait 0.6");
    EXPECT_EQ(OnShow(), "player_tartane");
    Play("drag 400 600 20 600\nwait 0.6");
    EXPECT_EQ(OnShow(), "player_sloop");

    // The third ship is affordable, but the second is not owned yet, so the notice to buy the
    // previous one takes the place of the buy button.
    Tap({"NextShip"});
    EXPECT_TRUE(IsVisible("BuyPrevious"));
    EXPECT_FALSE(IsVisible("BuyShip") || IsVisible("NextShip/Badge"));
    // Walks from the third ship back to the first and forward again, ending on the sloop.
    Tap({"PreviousShip", "PreviousShip", "NextShip"});
    // The point is looked up before the purchase, because the button may be gone by the second
    // tap. Both taps then hit the same place with no wait between them, as a double tap would.
    const Vector2 buy = Drive::Widgets::TapPoint("BuyShip").value();
    Play(fmt::format("tap {0} {1}\ntap {0} {1}\nwait 1", buy.x, buy.y));
    ASSERT_EQ(SceneManager::ActiveSceneName(), "Port") << "the second tap must not put to sea";

    for (int visit = 0; visit < 2; ++visit) {
        EXPECT_EQ(OnShow(), "player_sloop");
        // The price is taken once, although the button's place was tapped twice.
        EXPECT_EQ(Wallet().GetValue(CurrencyType::Coins), 2 * PriceOf(2) - PriceOf(1));
        EXPECT_EQ(Ships().OwnedShips().size(), 2u);
        // All four cannons moved to the new ship, which leaves the record of the first one without
        // equipment.
        EXPECT_EQ(Armed().size(), 4u);
        EXPECT_TRUE(Ships().OwnedShips().front()->equipment.empty());
        RestartInPort();
    }
}

// The wallet is 200 coins short, and the exchange service says what those cost in gems. A double
// tap on Confirm must charge that once, leaving no coins and 100 gems less the cost.
TEST_F(ShipyardTest, GemsMakeUpAShipsPrice) {
    Wallet().Set(CurrencyType::Coins, PriceOf(1) - 200);
    Wallet().Set(CurrencyType::Gems, 100);
    const int gemsCost = Resolve<Economy::GemsExchangeService>().TryGetGemsCost(CurrencyType::Coins, 200).value();
    Tap({"NextShip", "BuyShip"});
    const Vector2 confirm = Drive::Widgets::TapPoint("GemsExchangePopup/Confirm").value();
    Play(fmt::format("tap {0} {1}\ntap {0} {1}\nwait 1", confirm.x, confirm.y));
    EXPECT_EQ(Ships().OwnedShips().size(), 2u);
    EXPECT_EQ(Wallet().GetValue(CurrencyType::Coins), 0);
    EXPECT_EQ(Wallet().GetValue(CurrencyType::Gems), 100 - gemsCost);
}

TEST_F(ShipyardTest, CloudDataReplacesTheFleetEvenInTheMiddleOfAChange) {
    // There is no wait here, so the cloud's record arrives while the ships are still changing
    // places.
    Play("tap NextShip");
    ReceiveFromCloud(
        "OwnedShips",
        R"({"selectedID": "b", "ownedShips": [{"ID": "player_brig", "GUID": "b", "equipment": [{"GUID": "x", "slotID": "Front_spot_1"}, {"GUID": "y", "slotID": "Back_spot_0"}]}]})");
    // The fleet arrives before its weapons, so x and y are unknown at first and are warned about.
    // Once the weapons' record follows, both must appear on their mounts without a restart.
    EXPECT_GT(log.TakeWarnings("is not in OwnedWeapons"), 0u);
    ReceiveFromCloud("OwnedWeapons",
                     R"({"ownedWeapons": [{"ID": "Long_1", "GUID": "x"}, {"ID": "Mid_1", "GUID": "y"}]})");
    EXPECT_THAT(Armed(), ElementsAre("Front_spot_1", "Back_spot_0"));
    EXPECT_THAT(Docked(), ElementsAre());

    // This fleet mounts only x. The weapon y is still owned, so it turns up in the dock, from
    // where it can be mounted by hand.
    ReceiveFromCloud(
        "OwnedShips",
        R"({"selectedID": "c", "ownedShips": [{"ID": "player_sloop", "GUID": "c", "equipment": [{"GUID": "x", "slotID": "Left_spot_2"}]}]})");
    Tap({"Dock_0", "Front_spot_0"});
    EXPECT_THAT(Armed(), ElementsAre("Left_spot_2", "Front_spot_0"));
}

TEST_F(ShipyardTest, AFleetFromAnotherDeviceThatTheLastUploadOfAQuitFindsIsKept) {
    // The other device bought a sloop since this one last synced; the port has ended when the quit's upload meets it.
    const std::string key(Saves::SavesKeys::OwnedShips);
    const std::string userId = Resolve<Services::Cloud::CloudSaveService>().UserId();
    ASSERT_FALSE(userId.empty());
    // Lies 1000 above this device's own revision, so the other device's record counts as the newer
    // one.
    const int64_t newer = Saves::SaveService::GetRevision(key) + 1000;
    const auto& platform = options.platform;
    // Writes straight into the store that stands behind the cloud, so the running game does not
    // hear of the change until it next talks to the cloud.
    Platform::CloudStore(platform.cloudFolder.empty() ? platform.dataFolder / "cloud" : platform.cloudFolder)
        .Merge(userId, {Services::Cloud::CloudService::UsersCollection, userId},
               {{key, R"({"selectedID": "s", "ownedShips": [{"ID": "player_tartane", "GUID": "t"},
                                                           {"ID": "player_sloop", "GUID": "s"}]})"},
                {Saves::SaveService::RevisionKey(key), newer}},
               std::nullopt);
    // Coins raise every counter and shop of the port as they come.
    const std::string walletKey(Saves::SavesKeys::CurrencyWallet);
    // The wallet is filled only to get a properly written record of 321 coins. It is then emptied,
    // so the 321 found after the restart can only have come from the cloud.
    Wallet().Set(CurrencyType::Coins, 321);
    const auto wallet = Saves::SaveService::ReadStored(walletKey);
    ASSERT_TRUE(wallet);
    Wallet().Set(CurrencyType::Coins, 0);
    Platform::CloudStore(platform.cloudFolder.empty() ? platform.dataFolder / "cloud" : platform.cloudFolder)
        .Merge(userId, {Services::Cloud::CloudService::UsersCollection, userId},
               {{walletKey, wallet->json}, {Saves::SaveService::RevisionKey(walletKey), newer}}, std::nullopt);

    RestartInPort();
    EXPECT_EQ(Saves::SaveService::GetRevision(key), newer);
    EXPECT_EQ(Ships().OwnedShips().size(), 2u);
    EXPECT_EQ(OnShow(), "player_sloop");
    // The incoming record lists no equipment for either ship, so the four starting cannons have no
    // mount and lie in the dock.
    EXPECT_EQ(Docked().size(), 4u) << "the tartane's cannons are not lost";
    EXPECT_EQ(Wallet().GetValue(CurrencyType::Coins), 321);
}

TEST_F(ShipyardTest, CannonsThatANewShipCannotCarryGoToTheDock) {
    Receive("Long_1");
    // The GUID is needed for the record below, which mounts this very cannon on the frigate's
    // Left_spot_5. The dock was empty before, so the cannon is in its first slot.
    const std::string spare = Dock().slots[0]->Item()->guid;
    Wallet().Set(CurrencyType::Coins, PriceOf(3));
    ReceiveFromCloud(
        "OwnedShips",
        fmt::format(
            R"({{"selectedID": "f", "ownedShips": [{{"ID": "player_brigantine", "GUID": "b"}}, {{"ID": "player_frigate", "GUID": "f", "equipment": [{{"GUID": "{}", "slotID": "Left_spot_5"}}]}}]}})",
            spare));
    Tap({"PreviousShip", "BuyShip"});
    EXPECT_THAT(Armed(), ElementsAre());
    // The four starting cannons are in the dock as well, so the check asks only that Long_1 is
    // among them.
    EXPECT_THAT(Docked(), testing::Contains("Long_1"));
}

TEST_F(ShipyardTest, ABrokenSelectionCostsThePlayerNothing) {
    Receive("Long_1");
    // The list is passed to the formatter as an argument, so its braces are single, unlike the
    // doubled ones in the format string.
    const std::string fleet =
        R"([{"ID": "player_tartane", "GUID": "t"}, {"ID": "player_sloop", "GUID": "s"}, {"ID": "retired", "GUID": "r"}])";
    // The first ID belongs to no ship, the second to an owned ship whose model the game does not
    // know. Both fall back to the sloop, while the unknown ship stays in the record and all five
    // weapons are in the dock.
    for (const std::string_view selected : {"nobody", "r"}) {
        ReceiveFromCloud("OwnedShips", fmt::format(R"({{"selectedID": "{}", "ownedShips": {}}})", selected, fleet));
        EXPECT_EQ(Ships().SelectedID(), "s");
        EXPECT_EQ(Ships().OwnedShips().size(), 3u);
        EXPECT_EQ(Docked().size(), 5u);
    }
    // Now no owned ship has a known model, and the port must still show a tartane with four
    // cannons.
    ReceiveFromCloud("OwnedShips", R"({"selectedID": "r", "ownedShips": [{"ID": "retired", "GUID": "r"}]})");
    EXPECT_EQ(OnShow(), "player_tartane");
    EXPECT_EQ(Armed().size(), 4u);
    EXPECT_THAT(Docked(), ElementsAre());
}

// Two minutes give even a slow drift time to add up. The heading is compared on the horizontal
// plane, so pitching on the waves does not count as turning.
TEST_F(ShipyardTest, AShipAfloatKeepsItsBerth) {
    Play("tap NextShip\nwait 120");
    const auto& shipyard = Resolve<Port::ShipsController>();
    const Transform& ship = shipyard.CurrentShip()->GetTransform();
    EXPECT_LT(Vector3::Angle(ship.Forward().Horizontal(), shipyard.GetTransform().Forward()), 1.0f);
    EXPECT_LT(Vector3::Distance(ship.Position(), shipyard.GetTransform().Position()), 0.5f);
}

TEST_F(ShipyardTest, ThePortIsDressedForThePlayersSea) {
    // Places are counted from 0, so 2 is Map_3.
    Resolve<Services::Location::ILocationService>().TravelTo(2);
    Play("until scene Map_3\nuntil hidden LoadingCurtain\nload Port\nwait 0.1");
    const Transform& decoration = FindInScene<Port::PortDecorationController>()->GetTransform();
    ASSERT_EQ(decoration.ChildCount(), 1);
    EXPECT_EQ(decoration.Child(0).GetGameObject().Name(), "VolcanicDecor");

    // The water took the sea's own material, as a copy that shows the berth's wave picture and ripples in the wind.
    const auto& waves = *FindInScene<WaterWavesController>();
    const Material& water = *waves.waterRenderer->GetMaterial();
    const Material& authored = *Resolve<Port::PortDecorationRegistry>().GetByKey("Map_3")->waterMaterial;
    EXPECT_NE(&water, &authored);
    EXPECT_EQ(water.GetColor("_DeepColor"), authored.GetColor("_DeepColor"));
    // An orthographic size is half the height of the view, so this is one over the full height.
    // With a size of 10 the camera covers 20 units and the scale is 0.05, which maps those 20
    // units onto the whole picture.
    EXPECT_FLOAT_EQ(water.GetFloat("_WavesCamScale"), 0.5f / waves.waveCamera->orthographicSize);
    EXPECT_EQ(water.GetTexture("_WavesCamTex"), waves.waveCamera->targetTexture);
    EXPECT_GT(water.GetVector("_Wind").w, 0.0f);
    Play("wait 1\ntap Go\nuntil scene Map_3");
}

// The slots' names are built from the ship's own mounts, side and index, so a mount without a
// slot, or with one that cannot be tapped, fails by name. Each model is put on show through a
// cloud record, without buying it.
TEST_F(ShipyardTest, EveryMountOfEveryShipHasASlotThatAFingerCanReach) {
    for (const Vector2Int size : {Vector2Int{600, 800}, Vector2Int{450, 1050}}) {
        options.windowSize = size;
        RestartInPort();
        for (const auto* model : Resolve<Corvane::Game::GameSettings>().availableShips) {
            ReceiveFromCloud(
                "OwnedShips",
                fmt::format(R"({{"selectedID": "s", "ownedShips": [{{"ID": "{}", "GUID": "s"}}]}})", model->id));
            for (const auto& [side, mounts] : Resolve<Port::ShipsController>().CurrentShip()->attachments) {
                for (size_t index = 0; index < mounts->spots.size(); ++index) {
                    EXPECT_TRUE(Drive::Widgets::TapPoint(fmt::format("{}_spot_{}", side, index)))
                        << model->id << " " << ToString(side) << index;
                }
            }
        }
    }
}

TEST_F(ShipyardTest, TheHullStandsClearOfItsSlotsAndTheMastsUnderTheQuestsAtEveryShape) {
    // Where the screen is tall enough, the flags fly under the far row of slots. On a squatter one that row would hide
    // them, so it stands apart in two blocks beside the rigging. On a taller one the ship is drawn wider, yet keeps
    // clear of the chase slots at the sides.
    for (const auto& [size, isSquat] : std::initializer_list<std::pair<Vector2Int, bool>>{
             {{540, 960}, false}, {{450, 1050}, false}, {{720, 960}, true}, {{600, 900}, true}}) {
        // Width over height is about 0.56 and 0.43 for the two tall windows, 0.75 and 0.67 for the
        // two squat ones.
        options.windowSize = size;
        RestartInPort();
        for (const auto* model : Resolve<Corvane::Game::GameSettings>().availableShips) {
            ReceiveFromCloud(
                "OwnedShips",
                fmt::format(R"({{"selectedID": "s", "ownedShips": [{{"ID": "{}", "GUID": "s"}}]}})", model->id));
            Play("wait 1");
            const std::string shape = fmt::format("{}x{} {}", size.x, size.y, model->id);
            const auto& camera = *FindInScene<ShipCameraFramer>()->targetCamera;
            const auto holder = FindInScene<ShipPortVisualHolder>();
            float low = Math::Infinity; // The lowest point of the hull above the water, on the screen.
            for (const auto& renderer : holder->parts.renderers) {
                const Bounds box = renderer->WorldBounds();
                for (const float x : {box.min.x, box.max.x}) {
                    for (const float z : {box.min.z, box.max.z}) {
                        // Screen heights grow upwards, so the smallest is the lowest. A box that
                        // reaches from -1 to 3 is measured at 0, since what lies below the water
                        // does not count.
                        low = std::min(low, camera.WorldToScreenPoint({x, std::max(box.min.y, 0.0f), z}).y);
                    }
                }
            }
            // The top of the ship's outline over its keel, its mastheads, at both ends and in the middle, where the
            // flag flies, shows whole below the quests' panels, and under no slot or arrow.
            const Rect quests = RectTransform::Of(*FindInScene<Questlines::Core::SceneQuestlinesView>()).ScreenRect();
            // Were the panels above the top edge of the window, the masthead checks below would
            // pass without proving anything.
            ASSERT_LT(quests.y, static_cast<float>(size.y));
            // The two markers are read in their parent's space, the first giving the foot and the
            // second the top of the ship's outline.
            const Transform& ship = *holder->bounds.at(0)->Parent();
            const Vector3 foot = holder->bounds.at(0)->LocalPosition();
            const Vector3 top = holder->bounds.at(1)->LocalPosition();
            std::vector<std::pair<std::string, Rect>> controls;
            for (const auto& slot : FindInScene<Inventory::ShipInventory>()->slots) {
                // Slots that are switched off for this ship cover nothing and are left out.
                if (slot->GetGameObject().IsActiveInHierarchy()) {
                    controls.emplace_back(slot->GetGameObject().Name(), RectTransform::Of(*slot).ScreenRect());
                }
            }
            for (const char* arrow : {"PreviousShip", "NextShip"}) {
                for (const auto& entry : Drive::Widgets::Named(arrow)) {
                    controls.emplace_back(arrow, entry.rect);
                }
            }
            const float farSlots = Drive::Widgets::Named("Right_spot_0").at(0).rect.y;
            for (const float z : {foot.z, top.z}) {
                // Halfway between the two sides is the line over the keel.
                const Vector3 masthead{0.5f * (foot.x + top.x), top.y, z};
                const float drawn = camera.WorldToScreenPoint(ship.TransformPoint(masthead)).y;
                // One pixel is allowed for rounding.
                EXPECT_LT(drawn, quests.y + 1.0f) << shape;
                if (!isSquat) {
                    EXPECT_LT(drawn, farSlots + 1.0f) << shape << " under the slots";
                }
            }
            // Nothing that a finger taps covers a corner of her rigging or her flag: what stands higher than a
            // quarter of her masts, where the near side's slots, just under her hull, are far below.
            std::set<std::string> covered;
            for (const auto& renderer : ship.GetGameObject().GetComponentsInChildren<MeshRenderer>()) {
                const Transform& part = renderer->GetTransform();
                for (const MeshVertex& vertex : renderer->mesh->Vertices()) {
                    const Vector3 point = part.TransformPoint(vertex.position);
                    // Measured in the ship's own space, so her rocking does not change which
                    // points count. With mastheads at 8, the points from 2 upwards are checked.
                    if (ship.InverseTransformPoint(point).y < 0.25f * top.y) {
                        continue;
                    }
                    const Vector3 drawn = camera.WorldToScreenPoint(point);
                    for (const auto& [name, rect] : controls) {
                        if (rect.Contains({drawn.x, drawn.y})) {
                            // A set keeps each pair of part and control once, however many of the
                            // part's corners are covered.
                            covered.insert(renderer->GetGameObject().Name() + " under " + name);
                        }
                    }
                }
            }
            EXPECT_THAT(covered, testing::IsEmpty()) << shape;
            // Nothing that a finger taps lies on another, or on the quests; on a tall screen the far side is one row.
            for (size_t index = 0; index < controls.size(); ++index) {
                if (!isSquat && controls[index].first.starts_with("Right_spot_")) {
                    EXPECT_FLOAT_EQ(controls[index].second.y, farSlots) << shape << " " << controls[index].first;
                }
                EXPECT_FALSE(controls[index].second.Overlaps(quests)) << shape << " " << controls[index].first;
                // Starting after the current control compares each pair once and no control with
                // itself.
                for (size_t other = index + 1; other < controls.size(); ++other) {
                    EXPECT_FALSE(controls[index].second.Overlaps(controls[other].second))
                        << shape << " " << controls[index].first << " on " << controls[other].first;
                }
            }
            // The corners of the hull's box stand out a little beyond the hull itself.
            const Rect near = Drive::Widgets::Named("Left_spot_0").at(0).rect;
            // The hull must clear the top edge of the near slots. The allowance is 3% of the
            // window's height, about 29 pixels at 960.
            EXPECT_GT(low, near.y + near.height - 0.03f * static_cast<float>(size.y)) << shape;
        }
    }
}

} // namespace

} // namespace Tests
