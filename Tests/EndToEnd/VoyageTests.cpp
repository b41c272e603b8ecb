/*
 * Plays one long voyage in the second sea by touch: hunting, a doubled sale, docking, then buying,
 * upgrading and evolving in port, and a restart that must bring all of it back. SetUp writes the
 * starting fleet and cannons as cloud saves and restarts the game, so the test begins from loaded
 * data. At sea, the hunting and sailing loops look at the game every Moment and steer through
 * SteerTo, which keeps its charted way between calls. In port, the test keeps its own account of
 * coins and gems and compares it with the wallet after the purchases.
 */
#include "Engine/Scene/SceneManager.h"
#include "Scripts/Economy/Core/CurrencyModel.h"
#include "Scripts/Economy/Core/ExchangeData.h"
#include "Scripts/Economy/Exchange/ExchangeMatrix.h"
#include "Scripts/Game/GameSettings.h"
#include "Scripts/Holding/Hold.h"
#include "Scripts/Navigation/Pathfinding/IPathfindingService.h"
#include "Scripts/PickupObjects/PickupObject.h"
#include "Scripts/Saves/Core/SaveService.h"
#include "Scripts/Saves/ShipsSave.h"
#include "Scripts/Saves/WeaponsSave.h"
#include "Scripts/Services/Location/ILocationService.h"
#include "Scripts/Ship/Data/ShipModel.h"
#include "Scripts/Structures/BlackMarket.h"
#include "Scripts/Structures/Jetty.h"
#include "Scripts/Units/Data/AIUnitModel.h"
#include "Scripts/Units/Enemies/EnemyController.h"
#include "Scripts/Units/Player/PlayerController.h"
#include "Scripts/Units/ShipUnitEntity.h"
#include "Scripts/Weapon/Data/CannonModel.h"
#include "Tests/EndToEnd/PortTest.h"
#include "Tools/Drive/Widgets.h"

namespace Tests {

using namespace Engine;
using namespace Corvane;
using Drive::Widgets::IsVisible;
using Holding::HoldResourceType;
using StatsSystem::Data::StatType;
using enum Economy::CurrencyType;

namespace {

// The limits of the loops below count these steps: 2400 of them make the 10 minutes and 1200 the 5
// minutes that their messages name, so a change here has to be carried over to both.
constexpr float Moment = 0.25f;         ///< Seconds between two looks at the screen.
constexpr float BroadsideRange = 30.0f; ///< Inside the second sea's cannons' reach.
// Loot farther off than this is ignored, so the hunt goes on to the next ship instead of crossing
// the map for it.
constexpr float PickupSight = 60.0f;
constexpr int SaleToDouble = 1000; ///< The smallest sale that a market offers to double.
constexpr std::string_view Prey = "scavenger_sloop";
constexpr std::string_view Bought = "Mid_2";
constexpr std::string_view Evolved = "Mid_3";

/// A captain of the second sea, in port with a brig that has one mount free, as an earlier voyage left them. Everything
/// after that is played by touch, looking only at what the screen shows.
class VoyageTest : public PortTest {
protected:
    using Purse = std::pair<int, int>; ///< Coins and gems.

    static constexpr int StartCoins = 6800; // Short of the frigate by more than the doubled sale may vary.
    static constexpr int StartGems = 400;

    void SetUp() override {
        PortTest::SetUp();
        // Location 1 is the one that opens Map_2. The map is entered once before the port is
        // loaded, so the port belongs to a captain of the second sea.
        Resolve<Services::Location::ILocationService>().TravelTo(1);
        Play("until scene Map_2\nuntil hidden LoadingCurtain\nload Port\nwait 0.6");
        std::string weapons;
        std::string equipment;
        // Twelve mounts, each with its own cannon; Back_spot_0 is left out, as that is where the
        // test mounts the thirteenth.
        const std::string_view spots[] = {"Left_spot_0",  "Left_spot_1",  "Left_spot_2",  "Left_spot_3",
                                          "Left_spot_4",  "Right_spot_0", "Right_spot_1", "Right_spot_2",
                                          "Right_spot_3", "Right_spot_4", "Front_spot_0", "Front_spot_1"};
        for (const std::string_view spot : spots) {
            // Taken before either list grows, since both use it. Worked out after the first
            // append, it would put a comma in front of the first mount and break the JSON.
            const char* comma = weapons.empty() ? "" : ", ";
            // The name of the mount doubles as the cannon's GUID, which links each equipment entry
            // to its weapon without a second table.
            weapons += fmt::format(R"({}{{"ID": "Mid_3", "GUID": "{}", "level": 3}})", comma, spot);
            equipment += fmt::format(R"({}{{"GUID": "{}", "slotID": "{}"}})", comma, spot, spot);
        }
        // The weapons go in before the ships, so the GUIDs that the brig's equipment names are
        // already owned when it arrives.
        Receive("OwnedWeapons", fmt::format(R"({{"ownedWeapons": [{}]}})", weapons));
        Receive("OwnedShips",
                fmt::format(R"({{"selectedID": "b", "ownedShips": [{{"ID": "player_tartane", "GUID": "t"}},
            {{"ID": "player_sloop", "GUID": "s"}}, {{"ID": "player_brigantine", "GUID": "g"}},
            {{"ID": "player_brig", "GUID": "b", "equipment": [{}]}}]}})",
                            equipment));
        Wallet().Set(Coins, StartCoins);
        Wallet().Set(Gems, StartGems);
        // Starts the game again, so that the test plays on from what was saved and not from
        // objects patched in memory.
        RestartInPort();
    }

    Economy::CurrencyModel& Wallet() { return Resolve<Economy::CurrencyModel>(); }
    Purse Money() { return {Wallet().GetValue(Coins), Wallet().GetValue(Gems)}; }
    Saves::ShipsSave& Ships() { return Resolve<Saves::ShipsSave>(); }
    const auto& Weapons() { return Resolve<Saves::WeaponsSave>().OwnedWeapons(); }
    Units::Player::PlayerController& Player() { return Resolve<Units::Player::PlayerController>(); }
    int Cargo() { return Player().hold->GetAmount(HoldResourceType::Coins); }
    Vector3 Here() { return Player().GetTransform().Position(); }
    const Weapon::Data::CannonModel& Cannon(std::string_view id) {
        return *Resolve<Corvane::Game::GameSettings>().GetWeaponByID(id);
    }

    // Reads the first widget of that name; at throws when none is on screen, which ends the test
    // there instead of comparing an empty text.
    static std::string TextOf(std::string_view name) { return Drive::Widgets::Named(name).at(0).text; }
    // stoi reads only up to the first character that is not a digit, so amounts have to be shown
    // without separators: "1 200" would be read as 1.
    static int NumberIn(std::string_view name) { return std::stoi(TextOf(name)); }

    // Each entry is pasted into a tap command, so it may be a widget's name or a pair of screen
    // coordinates. The wait after each tap gives dialogs time to open or close before the next
    // one.
    void Tap(std::initializer_list<std::string_view> names) {
        for (const std::string_view name : names) {
            Play(fmt::format("tap {}\nwait 0.7", name));
        }
    }

    /// Sails along the chart's way to the goal, and straight at it where the chart has none.
    void SteerTo(Vector3 goal, int moment) {
        // A new way is charted every eighth moment, which is every two seconds, or at once when
        // there is none. It starts from where the ship is now, so points already passed drop out.
        if (moment % 8 == 0 || _way.empty()) {
            auto& charts = Resolve<Navigation::Pathfinding::IPathfindingService>();
            charts.TryBuildPath(Here(), goal, _way, 0.0f, Math::Infinity);
        }
        Vector3 next = goal;
        // Steers for the first point more than 12 units away, because aiming at one that is nearly
        // reached would make the ship circle it. When all points are that close, the goal itself
        // is used.
        for (const Vector3 point : _way) {
            if ((point - Here()).Horizontal().Magnitude() > 12.0f) {
                next = point;
                break;
            }
        }
        if (Game().Touch().CanSteer()) {
            Game().Touch().Stick((next - Here()).XZ().Normalized());
        }
    }

    /// Chases the nearest prey, fires broadsides at it, and gathers what it leaves, until the hold is full enough.
    int HuntUntilTheHoldHolds(int coins) {
        int sunk = 0;
        Ref<Units::Enemies::EnemyController> last;
        for (int moment = 0; Cargo() < coins; ++moment) {
            if (moment > 2400) {
                throw std::runtime_error(fmt::format("{} sunk and {} coins aboard after 10 minutes", sunk, Cargo()));
            }
            // Checked before a new target is chosen, because NearestPrey passes over the dead.
            // Clearing last keeps one wreck from being counted at every look.
            if (last && last->unitEntity->IsDead()) {
                ++sunk;
                last = nullptr;
            }
            // Loot comes before prey, so the coins of a sunk ship are picked up before the next
            // chase begins.
            if (const Ref<Pickups::PickupObject> pickup = NearestPickup()) {
                SteerTo(pickup->GetTransform().Position(), moment);
            } else if (const Ref<Units::Enemies::EnemyController> prey = NearestPrey()) {
                last = prey;
                Vector2 course = (prey->GetTransform().Position() - Here()).XZ();
                // Beyond range the ship closes in. Within it, one moment in four lets go of the
                // stick, which fires once a second, and the other three turn the ship's side to
                // the target.
                if (course.Magnitude() > BroadsideRange) {
                    SteerTo(prey->GetTransform().Position(), moment);
                } else if (moment % 4 == 0) {
                    Game().Touch().Release(); // Letting go fires.
                } else if (Game().Touch().CanSteer()) {
                    // A quarter turn puts the target abeam: prey at (0, 10) gives the course (10,
                    // 0). If that points behind the bow the opposite course is taken, so the ship
                    // never has to turn by more than a right angle.
                    course = {course.y, -course.x};
                    const bool isAstern = Vector2::Dot(course, Player().GetTransform().Forward().XZ()) < 0.0f;
                    Game().Touch().Stick((isAstern ? -course : course).Normalized());
                }
            }
            Game().Wait(Moment);
        }
        Game().Touch().Release();
        return sunk;
    }

    Ref<Pickups::PickupObject> NearestPickup() {
        Ref<Pickups::PickupObject> nearest;
        // Starting from the sight range makes one comparison do for both tests: nothing at 60
        // units or beyond can win, and the result is null when nothing nearer can be picked up.
        float distance = PickupSight;
        for (const auto& pickup : FindAllInScene<Pickups::PickupObject>()) {
            const float to = (pickup->GetTransform().Position() - Here()).Horizontal().Magnitude();
            if (pickup->CanConsume() && to < distance) {
                nearest = pickup;
                distance = to;
            }
        }
        return nearest;
    }

    Ref<Units::Enemies::EnemyController> NearestPrey() {
        Ref<Units::Enemies::EnemyController> nearest;
        float distance = Math::Infinity;
        for (const auto& enemy : FindAllInScene<Units::Enemies::EnemyController>()) {
            const float to = (enemy->GetTransform().Position() - Here()).Horizontal().Magnitude();
            // Other kinds of enemy are passed over however close they are. There is no limit on
            // distance, so the result is null only when no living prey is left in the scene.
            if (enemy->Model()->id == Prey && !enemy->unitEntity->IsDead() && to < distance) {
                nearest = enemy;
                distance = to;
            }
        }
        return nearest;
    }

    Ref<Structures::BlackMarket> NearestFreeMarket() {
        Ref<Structures::BlackMarket> nearest;
        float distance = Math::Infinity;
        for (const auto& market : FindAllInScene<Structures::BlackMarket>()) {
            const float to = (market->GetTransform().Position() - Here()).Horizontal().Magnitude();
            // Leaves out jetties and forge markets, which are of the same type.
            if (!market->isJetty && !market->isForgeMarket && to < distance) {
                nearest = market;
                distance = to;
            }
        }
        return nearest;
    }

    void SailUntil(Vector3 goal, const std::function<bool()>& isDone, std::string_view what) {
        for (int moment = 0; !isDone(); ++moment) {
            if (moment > 1200) {
                throw std::runtime_error(fmt::format("no {} after 5 minutes", what));
            }
            // While the hint is shown, the game waits for the stick to be let go, so steering on
            // would hold up the very thing that isDone waits for.
            if (IsVisible("ReleaseHint")) {
                Game().Touch().Release();
            } else {
                SteerTo(goal, moment);
            }
            Game().Wait(Moment);
        }
        Game().Touch().Release();
    }

private:
    void Receive(const std::string& key, const std::string& json) {
        // The revision is raised before it is handed over, 1000 for the first save and 2000 for
        // the second, so each one is newer than the last.
        Saves::SaveService::ApplyCloudData({{key, json}}, {{key, _cloudRevision += 1000}});
        Play("wait 0.6");
    }

    std::vector<Vector3> _way;
    int64_t _cloudRevision = 0;
};

TEST_F(VoyageTest, OneWholeVoyageByTouchIsThereAfterARestart) {
    // Out to sea, where a few sloops fill the hold enough for the market to offer doubling. Whether the first ship can
    // outfight them there is not what this voyage is about.
    Tap({"Go"});
    Play("until scene Map_2\nuntil hidden LoadingCurtain");
    Player().unitEntity->SetInvulnerable(true);
    EXPECT_GE(HuntUntilTheHoldHolds(SaleToDouble), 1);
    Player().unitEntity->SetInvulnerable(false);
    const Ref<Structures::BlackMarket> market = NearestFreeMarket();
    const int banked = Wallet().GetValue(Coins);
    int sale = 0;
    // The hold is read at the moment unloading starts, because loot picked up on the way to the
    // market still counts and the cargo shrinks once the sale runs.
    market->OnUnloadStarted.Add(&Game(), [&] { sale = Cargo(); });
    SailUntil(
        market->GetTransform().Position(), [] { return IsVisible("DoubleSale"); }, "offer");
    Game().Touch().Release();
    Play("tap DoubleSale\nuntil tappable CloseAd\ntap CloseAd");
    // A sale this big takes some twenty seconds to fly ashore and into the counter.
    ASSERT_TRUE(Game().RunUntil([&] { return market->IsUnloaded(); }, 40.0));
    // Doubling the sale instead of halving the capacity avoids rounding: a hold of 2001 needs 1001
    // coins, not 1000.
    ASSERT_GE(2 * sale, Player().hold->Capacity()) << "The sale is too small to be offered doubled";
    EXPECT_EQ(Wallet().GetValue(Coins) - banked, 2 * sale);
    EXPECT_EQ(Cargo(), 0);

    const auto jetties = FindAllInScene<Structures::Jetty>();
    const auto home = *std::ranges::find_if(jetties, [](auto jetty) { return jetty->loadSceneOnDock; });
    SailUntil(
        home->GetTransform().Position(), [] { return SceneManager::ActiveSceneName() == "Port"; }, "port");
    AwaitPort();
    // This popup does not have to appear, so it is dismissed only when it is there; left open, it
    // would stand in the way of the taps that follow.
    if (IsVisible("RateUsPopup")) {
        Play("until tappable RateUsPopup/Later");
        Tap({"RateUsPopup/Later"});
    }
    // From here on this is the expected purse. Each purchase takes its price from it, and the
    // wallet must then agree, so a wrong charge shows at the step that made it.
    Purse money = Money();
    EXPECT_EQ(money.first, StartCoins + 2 * sale);

    // The armory's cannon goes to the dock, and from there onto the free mount.
    const size_t owned = Weapons().size();
    Tap({"Armory", std::string(Bought)});
    // Prices are read off the button before it is tapped, as it may show another amount or be gone
    // afterwards.
    const int price = NumberIn("BuyWeapon/Amount");
    EXPECT_EQ(price, Cannon(Bought).price);
    Tap({"BuyWeapon", "Dock_0", "Back_spot_0"});
    ASSERT_EQ(Weapons().size(), owned + 1);
    // The guid is what stays the same when the cannon evolves and its id changes, so it is used to
    // find the cannon again after the restart.
    const std::string guid = Weapons().back()->guid;
    money.first -= price;
    EXPECT_EQ(Money(), money);
    EXPECT_EQ(Ships().GetSelectedShipData()->equipment.size(), 13u);

    // Levelled to the top, then evolved, with gems for the blueprints that are missing.
    Tap({"Back_spot_0"});
    for (int level = 1; level <= Cannon(Bought).UpgradeConfig().MaxLevel(); ++level) {
        // The price is read anew for each level and taken off before the tap, so the check
        // compares what the button asked with what was really paid.
        money.first -= NumberIn("UpgradeWeapon/Amount");
        Tap({"UpgradeWeapon"});
        EXPECT_EQ(Weapons().back()->level, level);
        EXPECT_EQ(Money(), money);
    }
    Tap({"OpenEvolution", std::string(Evolved), "Evolve"});
    const int topUp = NumberIn("GemsExchangePopup/Amount");
    Tap({"GemsExchangePopup/Confirm", "WeaponEvolutionDialog/Close", "200 800"}); // The sky lets go of the cannon.
    // Two amounts leave the purse in gems: the top-up for missing blueprints and the price of this
    // branch of the evolution. The coins must not change.
    money.second -= topUp + Cannon(Bought).GetBranchByModel(&Cannon(Evolved))->currencyPrices.At(Gems);
    EXPECT_EQ(Money(), money);
    EXPECT_EQ(Weapons().back()->id, Evolved);
    EXPECT_EQ(Weapons().back()->guid, guid);

    // A stat.
    Tap({"Upgrades"});
    money.first -= NumberIn("ShipUpgrade/Amount");
    Tap({"ShipUpgrade#1", "PurchaseConfirmationPopup/Confirm", "UpgradesShopDialog/Close"});
    EXPECT_EQ(Money(), money);
    EXPECT_EQ(Ships().GetSelectedShipData()->GetStatLevel(StatType::Health), 1);

    // Gems for the coins that the frigate still lacks.
    const auto& frigateModel = *Resolve<Corvane::Game::GameSettings>().availableShips[4];
    // Copied by value, because these are compared again after the restart, when the settings of
    // the earlier game should no longer be relied on.
    const struct {
        std::string id;
        int price;
        int capacity;
    } frigate{frigateModel.id, frigateModel.price, Math::RoundToInt(frigateModel.baseStats.At(StatType::Capacity))};
    // The exchange proves something only if the coins do not suffice before it; the matching check
    // after it makes sure that one pack closes the gap.
    ASSERT_LT(money.first, frigate.price);
    Tap({"Shop", "Pack3"});
    // The pack is looked up for the brig, which is still the selected ship here; the frigate comes
    // only afterwards.
    const Economy::ExchangeCell pack =
        Resolve<Economy::ExchangeMatrix>()
            .TryGetGemsCell(Coins, static_cast<int>(Economy::ExchangePack::Pack3),
                            Economy::ResourceExchangeKey::For(Ship::Data::ShipType::Brig))
            .value();
    EXPECT_EQ(NumberIn("ExchangeConfirmationPopup/Amount"), pack.price);
    Tap({"ExchangeConfirmationPopup/Confirm"});
    money = {money.first + pack.amount, money.second - pack.price};
    // The exchanged coins and gems may take a moment to reach the wallet, so the sum is awaited
    // for up to five seconds.
    ASSERT_TRUE(Game().RunUntil([&] { return Money() == money; }, 5.0));
    Tap({"ExchangeShopDialog/Close"});
    ASSERT_GE(money.first, frigate.price);

    // The next ship, with the cannons of the last.
    Tap({"NextShip", "BuyShip"});
    money.first -= frigate.price;
    EXPECT_EQ(Money(), money);

    // Run once before the restart and once after it, so a failure in the second run alone points
    // to saving or loading. The services are looked up on each call and so belong to the running
    // game.
    const auto isAsLeft = [&] {
        EXPECT_EQ(Money(), money);
        EXPECT_EQ(Ships().OwnedShips().size(), 5u);
        EXPECT_EQ(Ships().GetSelectedShipData()->id, frigate.id);
        EXPECT_EQ(Ships().OwnedShips()[3]->GetStatLevel(StatType::Health), 1);
        const auto cannon = std::ranges::find_if(Weapons(), [&](const auto& weapon) { return weapon->guid == guid; });
        ASSERT_NE(cannon, Weapons().end());
        EXPECT_EQ((*cannon)->id, Evolved);
        // Evolving sets the level back to 0, although the cannon had been raised to the top
        // before.
        EXPECT_EQ((*cannon)->level, 0);
        EXPECT_EQ(Weapons().size(), owned + 1);
        // All thirteen cannons, the twelve from SetUp and the new one, have moved over to the
        // frigate.
        EXPECT_EQ(Ships().GetSelectedShipData()->equipment.size(), owned + 1);
    };
    isAsLeft();
    RestartInPort();
    isAsLeft();
    Tap({"Go"});
    Play("until scene Map_2\nuntil hidden LoadingCurtain");
    EXPECT_EQ(Player().hold->Capacity(), frigate.capacity);
    const Vector3 start = Here();
    // Five seconds of steering must carry the new ship more than 20 units, which shows that it can
    // be sailed after loading.
    Play("stick 0 -1\nwait 5\nrelease");
    EXPECT_GT((Here() - start).Horizontal().Magnitude(), 20.0f);
}

} // namespace

} // namespace Tests
