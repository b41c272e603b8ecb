#include "Scripts/Data/ItemData.h"
#include "Scripts/Economy/Core/CurrencyModel.h"
#include "Scripts/Game/GameSettings.h"
#include "Scripts/Saves/Core/SerializationExtensions.h"
#include "Scripts/Saves/ShipSaveData.h"
#include "Scripts/Saves/ShipsSave.h"
#include "Scripts/Saves/WeaponsSave.h"
#include "Tests/EndToEnd/GameTest.h"

#include <gmock/gmock.h>

namespace Tests {
namespace {

using namespace Corvane;

class AutoplayArmingTest : public GameTest {
protected:
    /// The guns on the selected ship, by id, in the order of its mounts.
    std::vector<std::string> Mounted() {
        std::vector<std::string> ids;
        for (const auto& mount : Resolve<Saves::ShipsSave>().GetSelectedShipData()->equipment) {
            for (const auto& item : Resolve<Saves::WeaponsSave>().OwnedWeapons()) {
                if (item->guid == mount->guid) {
                    ids.push_back(item->id);
                }
            }
        }
        std::ranges::sort(ids);
        return ids;
    }
};

TEST_F(AutoplayArmingTest, APlayerPutsTheBestGunsInTheDockOnItsShipBeforeItSetsSail) {
    options.skipTutorial = true;
    Play("until scene Port 30");
    const std::vector<std::string> before = Mounted();
    ASSERT_THAT(before, testing::ElementsAre("Mid_0", "Mid_0", "Mid_0", "Mid_0")) << "with two mounts empty";
    // Won at sea and left in the dock: more guns than the ship has empty mounts, one of them for crews only, and the
    // best on the first of two pages, while the dock opens on the last.
    auto& weapons = Resolve<Saves::WeaponsSave>();
    for (const auto& [id, level] : {std::pair{"Long_2", 0},
                                    {"Mid_2", 0},
                                    {"Mid_1", 1},
                                    {"Grapeshot_1", 0},
                                    {"Mid_0", 0},
                                    {"Mid_0", 1},
                                    {"Mid_0", 0}}) {
        const std::string guid = fmt::format("{}-{}", id, weapons.OwnedWeapons().size());
        weapons.Add(std::make_shared<Data::ItemData>(Data::ItemData{.id = id, .guid = guid, .level = level}));
    }
    SerializationExtensions::Save(weapons);
    Restart();
    Play("until scene Port 30");

    AutoplayFor(15.0);
    EXPECT_EQ(Engine::SceneManager::ActiveSceneName(), "Map_1") << "It set sail once armed";
    EXPECT_THAT(Mounted(), testing::ElementsAre("Long_2", "Mid_0", "Mid_0", "Mid_0", "Mid_1", "Mid_2"))
        << "The empty mounts took the best, the weakest gun made room for the next on a full page, and grapeshot waits "
           "for boarding";
    EXPECT_EQ(Resolve<Saves::WeaponsSave>().OwnedWeapons().size(), 11u) << "Nothing was bought or lost";
}

TEST_F(AutoplayArmingTest, APlayerBuysTheGunsItLooksAtAndOnlyAsManyAsItMounts) {
    options.skipTutorial = true;
    Play("until scene Port 30");
    ASSERT_THAT(Mounted(), testing::ElementsAre("Mid_0", "Mid_0", "Mid_0", "Mid_0")) << "with two mounts empty";
    // Enough for the empty mounts' two best guns on this sea, and for a good deal more of the cheapest: the shop
    // closes after each purchase and opens again on its first cannon.
    auto& wallet = Resolve<Economy::CurrencyModel>();
    wallet.Set(Economy::CurrencyType::Coins, 1500);
    const std::size_t ownedBefore = Resolve<Saves::WeaponsSave>().OwnedWeapons().size();

    AutoplayFor(40.0);
    EXPECT_EQ(Engine::SceneManager::ActiveSceneName(), "Map_1") << "It set sail once armed";
    EXPECT_THAT(Mounted(), testing::ElementsAre("Mid_0", "Mid_0", "Mid_0", "Mid_0", "Mid_2", "Mid_2"));
    EXPECT_EQ(Resolve<Saves::WeaponsSave>().OwnedWeapons().size(), ownedBefore + 2)
        << "Every gun bought was mounted, none left in the dock";
}

TEST_F(AutoplayArmingTest, APlayerSailsTheStrongestShipItOwnsWithTheGunsOfTheOneOnShow) {
    options.skipTutorial = true;
    Play("until scene Port 30");
    // Owned, never sailed and unarmed: past the brigantine, which is for sale, not owned.
    auto& ships = Resolve<Saves::ShipsSave>();
    const std::string tartane = ships.SelectedID();
    ships.Add(Saves::ShipsSave::CreateNewShip(*Resolve<Game::GameSettings>().GetShipByID("player_brig")));
    ships.Select(tartane);
    SerializationExtensions::Save(ships);
    Restart();
    Play("until scene Port 30");

    AutoplayFor(20.0);
    EXPECT_EQ(Engine::SceneManager::ActiveSceneName(), "Map_1") << "It set sail";
    EXPECT_EQ(Resolve<Saves::ShipsSave>().GetSelectedShipData()->id, "player_brig");
    EXPECT_THAT(Mounted(), testing::ElementsAre("Mid_0", "Mid_0", "Mid_0", "Mid_0"));
    EXPECT_TRUE(Resolve<Saves::ShipsSave>().TryGetShipByID("player_tartane")->equipment.empty())
        << "The ship left behind handed its guns over";
}

} // namespace
} // namespace Tests
