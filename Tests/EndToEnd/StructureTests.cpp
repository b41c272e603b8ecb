/*
 * Sails the player's ship into mines, forges, taverns and dealers' camps, and checks that what is
 * traded there is paid once, saved, and ended on time. Most tests follow one path: prepare the
 * saves in port, put to sea so that the scene reads them, move into a zone, work its dialog, then
 * compare scene, hold, wallet and saves. Clock skips, restarts and a copied data folder stand in
 * for absence, closing and a killed process. Tests that depend on how an offer opens run under
 * both schemes. The last one needs no game and checks only how spawn points are shared out.
 */
#include "Content/Weapons/WeaponCatalogue.h"
#include "Engine/Render/ParticleSystem.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Scene/PerRun.h"
#include "Engine/UI/Button.h"
#include "Scripts/Crew/CrewComponent.h"
#include "Scripts/Data/ItemData.h"
#include "Scripts/Economy/Core/WeaponBlueprintsModel.h"
#include "Scripts/Game/GameSettings.h"
#include "Scripts/Navigation/Grid/NavigationGrid.h"
#include "Scripts/Navigation/Pathfinding/IPathfindingService.h"
#include "Scripts/Questlines/Corvane/GameEventsService.h"
#include "Scripts/Saves/ForgeUpgradesSave.h"
#include "Scripts/Saves/LocationConfig.h"
#include "Scripts/Saves/MinesSave.h"
#include "Scripts/Saves/RewardCampsSave.h"
#include "Scripts/Saves/ShipsSave.h"
#include "Scripts/Saves/WeaponsSave.h"
#include "Scripts/Services/RewardCampsService.h"
#include "Scripts/StatusEffects/DamageBoostEffect.h"
#include "Scripts/StatusEffects/EliteCrewEffect.h"
#include "Scripts/StatusEffects/PlayerStatusEffectsController.h"
#include "Scripts/Structures/BlueprintExchangeCamp.h"
#include "Scripts/Structures/RewardCamps/CampSpawnPoint.h"
#include "Scripts/Structures/RewardCamps/CannonDealerCamp.h"
#include "Scripts/Structures/RewardCamps/DamageBoostDealerCamp.h"
#include "Scripts/Structures/Smithing/Forge.h"
#include "Scripts/Structures/Smithing/Mine.h"
#include "Scripts/Structures/TavernCamp.h"
#include "Scripts/Structures/ZoneSign.h"
#include "Scripts/UI/Dialogs/DealerCampDialog.h"
#include "Tests/EndToEnd/CargoTest.h"
#include "Tools/Drive/Widgets.h"

namespace Tests {

using namespace Engine;

namespace {

using namespace Corvane;
using namespace Corvane::Structures;
using namespace Corvane::Structures::RewardCamps;
using Smithing::Forge;
using Smithing::Mine;

class Trades : public CargoTest {
protected:
    // Chooses the scheme: an offer opens as soon as the ship is in the zone, or only after the
    // stick has been touched and let go.
    virtual bool OpensOnContact() const { return false; }

    // Needs at least one in the scene, since the result is dereferenced at once. Call it again
    // after a change of scene or a restart, when the old objects are gone.
    template <class T>
    static T& First() {
        return *FindInScene<T>();
    }
    template <class T>
    static size_t Standing() {
        return FindAllInScene<T>().size();
    }
    template <class Effect>
    static bool Has() {
        return Player().GetStatusEffectsController()->TryGetEffect<Effect>() != nullptr;
    }

    /// Sails into a zone and opens its offer.
    void Visit(const Component& zone, const std::string& dialog) {
        // Set at each visit and not once in the set-up, so that it also holds for the settings in
        // force after a restart.
        Resolve<Corvane::Game::GameSettings>().isEnterPortOldMethod = OpensOnContact();
        // The offset is in the zone's own space, so the ship comes in on the same side however the
        // zone is turned.
        MoveTo(zone.GetTransform().TransformPoint({0.0f, 0.0f, 13.0f}));
        if (!OpensOnContact()) {
            Play("stick 0 0\nwait 0.05\nrelease");
        }
        Play("until visible " + dialog + " 1\nwait 0.5");
    }
    void Close(const std::string& dialog) { Play("tap " + dialog + "/Close\nuntil hidden " + dialog + " 1\nwait 0.4"); }
    // For offers paid with an ad: the reward is due only after it has been watched, and the last
    // second leaves time for it to arrive.
    void Accept(const std::string& button) {
        Play("tap " + button);
        WatchAd();
        Play("wait 1");
    }
    void RestartAtSea() {
        Restart();
        Play("until scene Port\nwait 1");
        PutToSea();
    }
    /// Leaves the sea, which saves the mines, and lets hours pass.
    void StayAway(int hours) {
        Play(fmt::format("load Port\nskip-hours {}", hours));
        PutToSea();
    }
    void SaveMine(int level, int ore) {
        // Read while the sea is still loaded, because the mine does not exist in port.
        const std::string guid = First<Mine>().guid;
        // Leaving the sea saves the mines, so the record must be written after it or it would be
        // overwritten. Callers put to sea again to get a mine that has read it.
        Play("load Port");
        Resolve<Saves::MinesSave>().Save(std::make_shared<Saves::MineSaveData>(
            Saves::MineSaveData{.guid = guid, .accumulatedOre = ore, .level = level}));
    }
    /// Quits as a killed process would: with the stores as they were on disk at the call of `Snapshot`.
    void Snapshot() {
        // Lets writes still under way reach the disk before it is copied.
        Play("wait 0.5");
        // An older copy must go first, or files that no longer exist in the data folder would
        // survive in the snapshot.
        std::filesystem::remove_all(SnapshotFolder());
        std::filesystem::copy(DataFolder(), SnapshotFolder(), std::filesystem::copy_options::recursive);
    }
    void RestartFromSnapshot() {
        // Quitting comes before the folders are swapped: whatever the game saves on its way out is
        // thrown away with the old folder, just as a killed process would never have written it.
        Game().Quit();
        std::filesystem::remove_all(DataFolder());
        std::filesystem::copy(SnapshotFolder(), DataFolder(), std::filesystem::copy_options::recursive);
        RestartAtSea();
    }
    std::filesystem::path DataFolder() { return Game().Options().platform.dataFolder; }
    std::filesystem::path SnapshotFolder() {
        // Beside the data folder and not inside it, or the copy would contain itself: "data" gives
        // "data-killed".
        return DataFolder().parent_path() / (DataFolder().filename().string() + "-killed");
    }
    void TearDown() override {
        // With no data folder set, the name would shrink to a bare "-killed" in the working
        // directory. This runs before the base class tears down, while the game's options can
        // still be asked.
        if (!DataFolder().empty()) {
            std::filesystem::remove_all(SnapshotFolder());
        }
        CargoTest::TearDown();
    }
    // Needs a mine in the scene that has been saved before; both results are dereferenced
    // unchecked.
    Saves::MineSaveData SavedMine() { return *Resolve<Saves::MinesSave>().TryGet(First<Mine>().guid); }
    // Pairs of id and level in the order of the save. Tests compare whole lists, so a cannon
    // added, removed, upgraded or moved makes a difference.
    std::vector<std::pair<std::string, int>> Cannons() {
        std::vector<std::pair<std::string, int>> cannons;
        for (const auto& item : Resolve<Saves::WeaponsSave>().OwnedWeapons()) {
            cannons.emplace_back(item->id, item->level);
        }
        return cannons;
    }
};

// Runs its tests twice, once for each way of opening an offer.
class TradesByScheme : public Trades, public testing::WithParamInterface<bool> {
    bool OpensOnContact() const override { return GetParam(); }
};

INSTANTIATE_TEST_SUITE_P(Both, TradesByScheme, testing::Bool());

TEST_P(TradesByScheme, OreBecomesSteelAndSteelAStrongerShip) {
    Resolve<Economy::CurrencyModel>().Add(Currency::Coins, 10000);
    Resolve<Economy::CurrencyModel>().Add(Currency::Steel, 4);
    Visit(First<Mine>(), "MinePopup");
    Play("tap BuyMine\nwait 0.2");
    EXPECT_EQ(First<Mine>().Accumulated(), 60);
    Play("tap UpgradeMine\nwait 0.4\ntap UpgradeMine"); // There is steel for only one.
    EXPECT_EQ(First<Mine>().Level(), 1);
    Close("MinePopup");
    // The 3 s in the zone load the first 60 ore into the hold before the ship leaves.
    Play("wait 3\nload Port\nskip-hours 3");
    RestartAtSea();
    EXPECT_EQ(First<Mine>().Accumulated(), 120);

    Visit(First<Mine>(), "MinePopup");
    Close("MinePopup");
    Play("wait 3");
    const int ore = Hold().GetAmount(Cargo::Ore);
    // More than the 60 of the first visit, so this visit has loaded some as well.
    EXPECT_GT(ore, 60);
    // 180 is the 60 loaded before the restart and the 120 found after it. Hold and mine are added
    // up, so the check stands however far the loading has got.
    EXPECT_EQ(ore + First<Mine>().Accumulated(), 180);

    const Ref<ParticleSystem> smoke = First<Forge>().smokeParticle;
    EXPECT_TRUE(smoke->IsPlaying()) << "A forge at rest smokes a little";
    EXPECT_FLOAT_EQ(smoke->rateMultiplier, First<Forge>().idleSmoke);
    MoveTo(First<Forge>().GetTransform().TransformPoint({0.0f, 0.0f, 33.0f}));
    Play("wait 1");
    EXPECT_FLOAT_EQ(smoke->rateMultiplier, 1.0f) << "and more while it smelts";
    Play("wait 4");
    // The mine's upgrade used up the 4 steel, so all that is here was smelted, one steel for one
    // ore.
    EXPECT_EQ(Wallet(Currency::Steel), ore);

    const auto crew = Player().unitEntity->crewComponent;
    const float hands = crew->MaxHealth();
    Resolve<Economy::CurrencyModel>().Add(Currency::Steel, 30);
    Visit(First<Forge>(), "ForgeUpgradesShopDialog");
    for (int row = 1; row <= 3; ++row) {
        Play(fmt::format("tap ForgeUpgrade#{}\nwait 0.5\ntap Confirm\nwait 0.5", row));
    }
    Close("ForgeUpgradesShopDialog");
    StandOff();
    // The three upgrades cost exactly the 30 steel added above, which leaves what was smelted.
    EXPECT_EQ(Wallet(Currency::Steel), ore);
    // What each does in a fight is shown with the guns and the boarders.
    for (const auto upgrade : Engine::EnumValues<Smithing::ForgeUpgrade>) {
        EXPECT_EQ(Resolve<Saves::ForgeUpgradesSave>().GetUpgradeLevel(upgrade), 1) << Engine::ToString(upgrade);
    }
    EXPECT_GT(Player().unitEntity->TotalArmor(), 0.0f);
    // Compared with the old maximum and not the old health: the new hands must be aboard, not
    // merely have room.
    EXPECT_GT(crew->Health(), hands);
}

TEST_F(Trades, AStockIsLoadedInTenStepsAndSavedAfterEach) {
    struct Case {
        int ore;
        int pickups; // One a step of 0.2 s, each worth a share of the stock but no more than the smallest ore pickup.
    };
    // 50 ore in ten pickups is 5 each on average and 200 is 20. With 7 there is less than one ore
    // a step for ten steps, so only seven pickups come, of one ore each.
    for (const Case c : {Case{50, 10}, Case{200, 10}, Case{7, 7}}) {
        SCOPED_TRACE(c.ore);
        SaveMine(10, c.ore);
        PutToSea();
        // Empties the hold, which keeps the ore of the case before, so that the amounts below come
        // from this stock alone.
        Hold().Unload(Cargo::Ore, Hold().GetAmount(Cargo::Ore));
        Engine::Object listener;
        int pickups = 0;
        // Subscribed before the ship moves in, so that the first pickup is counted too.
        Resolve<::Questlines::Corvane::GameEventsService>().OnOreCollected.Add(&listener, [&pickups] { ++pickups; });
        MoveTo(First<Mine>().GetTransform().Position());
        // Stops partway, after about three of the ten steps: at that point the saved stock and the
        // hold must still add up to the whole, with nothing lost or doubled.
        Play("wait 0.7");
        EXPECT_GT(SavedMine().accumulatedOre, 0);
        EXPECT_EQ(SavedMine().accumulatedOre + Hold().GetAmount(Cargo::Ore), c.ore);
        Play("wait 1.4"); // Ten steps in all.
        EXPECT_EQ(Hold().GetAmount(Cargo::Ore), c.ore);
        EXPECT_EQ(pickups, c.pickups);
    }
}

TEST_F(Trades, AVoyageCutShortDigsItsHoursOnlyOnce) {
    SaveMine(0, 20);
    PutToSea();
    Play("skip-hours 1"); // The mine in the scene digs by the game's clock, which stands still.
    MoveTo(First<Mine>().GetTransform().Position());
    Play("wait 3");
    ASSERT_EQ(Hold().GetAmount(Cargo::Ore), 20);
    Snapshot();
    RestartFromSnapshot();
    EXPECT_EQ(Hold().GetAmount(Cargo::Ore), 20);
    // Had the saved time been left behind the skipped hour, the mine would dig that hour again at
    // this start. One ore is allowed for the time at sea.
    EXPECT_LE(First<Mine>().Accumulated(), 1);
}

TEST_F(Trades, OfflineOreStaysWithinBoundsWhateverTheClockOrTheSaveSays) {
    struct Case {
        int level;
        int hours;
        int ore;
    };
    // A clock set back two days leaves the 10 ore as they were, ten years' absence stops at the
    // 100 that a mine of level 0 holds, and a level far too high still gives a bounded 300.
    for (const Case c : {Case{0, -48, 10}, Case{0, 90000, 100}, Case{99, 5, 300}}) {
        SaveMine(c.level, 10);
        StayAway(c.hours);
        EXPECT_EQ(First<Mine>().Accumulated(), c.ore) << c.hours << " hours";
    }
    Visit(First<Mine>(), "MinePopup");
    Play("until visible MaxLevel 1");
    // The level in the save is left as it was found, even though the dialog treats it as the
    // highest.
    EXPECT_EQ(SavedMine().level, 99);
}

TEST_P(TradesByScheme, BoughtEffectsOutlastARestartAndEndOnTime) {
    // A copy from before the trade, needed twice: the list must differ while the bought cannon
    // lasts and be the same again at the end.
    const auto owned = Cannons();
    Visit(First<CannonDealerCamp>(), "DealerDialog");
    Accept("TakeOffer");
    EXPECT_NE(Cannons(), owned);
    EXPECT_EQ(Standing<CannonDealerCamp>(), 0u);

    Visit(First<DamageBoostDealerCamp>(), "DealerDialog");
    Accept("TakeOffer");

    const auto crew = Player().unitEntity->crewComponent;
    // Takes 60% of the crew away, so that the tavern has something to restore.
    crew->ChangeHealth(-0.6f * crew->MaxHealth());
    Visit(First<TavernCamp>(), "TavernDialog");
    Close("TavernDialog");
    Play("wait 4");
    EXPECT_TRUE(crew->IsFull());
    StandOff();
    Visit(First<TavernCamp>(), "TavernDialog");
    Accept("HireCrew");
    StandOff();
    // The steps of a visit are done by hand here, because the helper would wait for a dialog that
    // must not open.
    MoveTo(First<TavernCamp>().GetTransform().TransformPoint({0.0f, 0.0f, 13.0f}));
    Play("stick 0 0\nwait 0.05\nrelease\nwait 0.5");
    EXPECT_FALSE(Drive::Widgets::IsVisible("TavernDialog")) << "an elite crew is not hired twice";

    Play("load Port");
    RestartAtSea();
    EXPECT_NE(Cannons(), owned);
    EXPECT_TRUE(Has<StatusEffects::DamageBoostEffect>());
    EXPECT_TRUE(Has<StatusEffects::EliteCrewEffect>());
    // Long enough for the cannon, the boost and the elite crew all to run out, and for a new
    // cannon dealer to appear.
    Play("wait 181");
    EXPECT_EQ(Cannons(), owned);
    EXPECT_TRUE(Player().GetStatusEffectsController()->Effects().empty());
    EXPECT_GT(Standing<CannonDealerCamp>(), 0u);
}

TEST_P(TradesByScheme, AnOfferIsAnsweredOnceAndPaysEvenAfterItsCampHasLeft) {
    const auto owned = Cannons();
    Visit(First<CannonDealerCamp>(), "DealerDialog");
    // The hour passes with the dialog open: the camp's time ends, but the offer on the screen must
    // still pay.
    Play("skip-hours 1\nwait 0.2");
    EXPECT_FALSE(Resolve<Saves::RewardCampsSave>().IsActive(RewardCampType::CannonDealer));
    Play("skip-hours 1\nwait 0.2"); // The ad's own cooldown.
    Accept("TakeOffer");
    EXPECT_NE(Cannons(), owned);

    Play("load Port\nskip-hours 1");
    PutToSea();
    Visit(First<DamageBoostDealerCamp>(), "DealerDialog");
    const auto& dialog = First<UI::Dialogs::DealerCampDialog>();
    // Both clicks are raised directly, with no frame between them, as no two taps could be. The
    // first must win, so the boost stays active.
    dialog.confirmButton->OnClick.Raise();
    dialog.closeButton->OnClick.Raise();
    EXPECT_TRUE(Resolve<Saves::RewardCampsSave>().IsActive(RewardCampType::DamageBoost)) << "declined after all";
}

TEST_F(Trades, ADeclinedOfferTakesNoTapWhileItsDialogHides) {
    const auto owned = Cannons();
    Visit(First<CannonDealerCamp>(), "DealerDialog");
    const auto& dialog = First<UI::Dialogs::DealerCampDialog>();
    // The reverse of the case above: the refusal comes first, and the acceptance reaches a dialog
    // that is already on its way out.
    dialog.closeButton->OnClick.Raise();
    dialog.confirmButton->OnClick.Raise();
    Play("wait 1");
    EXPECT_FALSE(IsAdShowing());
    EXPECT_FALSE(Resolve<Saves::RewardCampsSave>().IsActive(RewardCampType::CannonDealer));
    EXPECT_EQ(Cannons(), owned);
}

TEST_F(Trades, ADealerGivesHisDisplayCannonBackOnce) {
    Visit(First<CannonDealerCamp>(), "DealerDialog");
    const auto shown =
        First<CannonDealerCamp>().cannonSpawnPoint->Child(0).GetComponent<PoolingSystem::PoolableObject>();
    Close("DealerDialog");
    auto& catalogue = PerRun<Content::WeaponCatalogue>();
    int handedOut = 0;
    // The cannons taken are never given back, so a pool that holds the display cannon once can
    // hand it out only once. Zero would mean it was not returned, two that it was returned twice.
    for (const auto* model : Resolve<Corvane::Game::GameSettings>().availableWeapon) {
        for (int take = 0; take < 20; ++take) {
            handedOut +=
                catalogue.weaponsPool.GetFromPool<PoolingSystem::PoolableObject>(model->GetWeaponType()) == shown ? 1
                                                                                                                  : 0;
        }
    }
    EXPECT_EQ(handedOut, 1);
    // A cannon taken from the pool for other use must not keep a size it was given for display.
    EXPECT_EQ(shown->GetTransform().LocalScale(), Vector3::One);
}

TEST_F(Trades, AZonesSignMakesWayForTheShipInIt) {
    const auto& camp = First<CannonDealerCamp>();
    const Ref<SpriteRenderer> sign = camp.GetComponent<ZoneSign>()->sign;
    const float alpha = sign->color.a;
    // With a sign that was invisible from the start, the two comparisons below would prove
    // nothing.
    ASSERT_GT(alpha, 0.0f);
    MoveTo(camp.GetTransform().TransformPoint({0.0f, 0.0f, 13.0f}));
    Play("wait 0.5");
    EXPECT_EQ(sign->color.a, 0.0f);
    MoveTo(camp.GetTransform().TransformPoint({0.0f, 0.0f, 40.0f}));
    Play("wait 0.5");
    EXPECT_EQ(sign->color.a, alpha);
}

TEST_F(Trades, AKindWithNoCampStandingStillExpires) {
    Play("load Port");
    // With no cannon fitted, the dealer's record is active but no camp is put up for it, so no
    // camp is there to end the record's time.
    Resolve<Saves::ShipsSave>().GetSelectedShipData()->equipment.clear();
    PutToSea();
    auto& record = Resolve<Saves::RewardCampsSave>();
    ASSERT_TRUE(record.IsActive(RewardCampType::CannonDealer));
    EXPECT_EQ(Standing<CannonDealerCamp>(), 0u);
    Play("skip-hours 1\nwait 0.5");
    // At sea the cooldown starts when the expiry is noticed, so almost all of its 180 s is left
    // although an hour was skipped.
    EXPECT_GT(record.GetRemainingCooldown(RewardCampType::CannonDealer), 170.0f);
    EXPECT_EQ(Standing<RewardCamp>(), 0u);
}

TEST_F(Trades, ACooldownRunsFromTheLifetimesEndWhileTheGameIsClosed) {
    Play("load Port\nskip-hours 0.08"); // 288 s: the boost's camps stand for 120 and cool down for 180.
    PutToSea();
    // Of the 288 s, 120 were lifetime and 168 cooldown, which leaves about 12 of the 180. After 5
    // s there must be no camp yet, after 13 there must be one.
    Play("wait 5");
    EXPECT_EQ(Standing<DamageBoostDealerCamp>(), 0u);
    Play("wait 8");
    EXPECT_GT(Standing<DamageBoostDealerCamp>(), 0u);
}

struct ClockSkew {
    double hours;
    bool inPort; // Else at sea, as when the game comes back from the background.
};

class SkewedClock : public Trades, public testing::WithParamInterface<ClockSkew> {};

// A year back, half an hour back and ten years ahead. The half hour is tried only in port.
INSTANTIATE_TEST_SUITE_P(Cases, SkewedClock,
                         testing::Values(ClockSkew{-8760, false}, ClockSkew{-8760, true}, ClockSkew{-0.5, true},
                                         ClockSkew{87600, false}, ClockSkew{87600, true}));

TEST_P(SkewedClock, CampsStandNoLongerThanALifetimeAndComeBackAfterACooldown) {
    ASSERT_GT(Standing<CannonDealerCamp>(), 0u);
    if (GetParam().inPort) {
        Play(fmt::format("load Port\nskip-hours {}", GetParam().hours));
        PutToSea();
    } else {
        Play(fmt::format("skip-hours {}\nwait 0.2", GetParam().hours));
    }
    auto& record = Resolve<Saves::RewardCampsSave>();
    bool hasLeft = false;
    bool hasReturned = false;
    float longest = 0.0f;
    for (int second = 0; second < 362; ++second) { // A lifetime and a cooldown of 180 s, and a little more.
        Game().Wait(1.0);
        // Asked before the next line notes the departure, so a camp counts as returned only if it
        // was gone in an earlier second.
        hasReturned |= hasLeft && Standing<CannonDealerCamp>() > 0;
        hasLeft |= !record.IsActive(RewardCampType::CannonDealer);
        // Sampled each second, since a clock set back could make the remaining time jump above a
        // full lifetime at any moment.
        longest = std::max(longest, record.GetRemainingLifetime(RewardCampType::CannonDealer));
    }
    EXPECT_TRUE(hasLeft);
    EXPECT_LE(longest, 180.0f);
    EXPECT_TRUE(hasReturned);
}

TEST_P(TradesByScheme, BlueprintsFuseExactlyOnceEvenIfTheDialogClosesMidFlight) {
    auto& wallet = Resolve<Economy::WeaponBlueprintsModel>();
    const auto from = First<BlueprintExchangeCamp>().OfferType();
    // The next kind by its number in the enum, so the offer must not be of the last kind.
    const auto to = static_cast<Economy::WeaponBlueprintType>(static_cast<int>(from) + 1);
    wallet.Add(from, 30);
    Visit(First<BlueprintExchangeCamp>(), "BlueprintDialog");
    const int before = wallet.GetValue(to);
    // The second tap comes while the first fusion is still in flight and must not start another.
    Play("tap Fuse\ntap Fuse\nwait 0.2");
    Play("wait 2");
    EXPECT_EQ(wallet.GetValue(to), before + 1);

    Accept("FreeBlueprints");
    // Read again after the gift, which may change this count itself.
    const int afterGift = wallet.GetValue(to);
    Play("tap Fuse");
    // Closes the dialog at once, so the fusion has to finish without it and still be credited
    // once.
    Close("BlueprintDialog");
    Play("wait 2");
    EXPECT_EQ(wallet.GetValue(to), afterGift + 1);
    EXPECT_EQ(Standing<BlueprintExchangeCamp>(), 0u);
}

TEST_F(Trades, ShipsPlanTheirPathsRoundTheCamps) {
    auto& grid = Resolve<Navigation::Grid::NavigationGrid>();
    auto& pathfinding = Resolve<Navigation::Pathfinding::IPathfindingService>();
    const auto points = FindAllInScene<CampSpawnPoint>();
    ASSERT_GT(points.size(), 3u);
    size_t standing = 0;
    size_t paths = 0;
    for (const auto& point : points) {
        const Vector3 centre = point->GetTransform().Position();
        standing += point->IsFree() ? 0 : 1;
        // Expected of every point, whether a camp stands on it now or not.
        EXPECT_FALSE(grid.IsWalkable(grid.WorldToGrid(centre)));
        std::vector<Vector3> path;
        // The straight line between the two ends runs through the centre, so a path that keeps its
        // distance must go round.
        const Vector3 across = Vector3::Right * 30.0f;
        if (pathfinding.TryBuildPath(centre - across, centre + across, path, 0.0f, 1e12f)) {
            ++paths;
            for (const Vector3 step : path) {
                EXPECT_GT(Vector3::Distance(step, centre), 10.0f)
                    << "past the camp at " << centre.x << ", " << centre.z;
            }
        }
    }
    // Land may leave some points without a path, and the loop skips those. This keeps the test
    // from passing with hardly any path checked.
    EXPECT_GT(paths, points.size() / 2);
    EXPECT_GT(standing, 0u) << "A raft under the berth would hide it from the grid";
}

TEST(CampShares, TheLargestRemaindersGetTheSparePoints) {
    Saves::LocationConfig sea;
    sea.weights[RewardCampType::CannonDealer] = 20.0f;
    sea.weights[RewardCampType::DamageBoost] = 30.0f;
    sea.weights[RewardCampType::BlueprintExchange] = 50.0f;
    // Seven points give shares of 1.4, 2.1 and 3.5. Rounded down they make 6, and the spare one
    // goes to the remainder of 0.5: 1, 2, 4. Three points give 0.6, 0.9 and 1.5, and the two spare
    // ones go to 0.9 and 0.6: 1, 1, 1. With no points nothing is shared.
    for (const auto& [points, expected] : {std::pair{7, std::array{1, 2, 4}}, {3, {1, 1, 1}}, {0, {0, 0, 0}}}) {
        const auto shares = Services::RewardCampsService::SharePoints(sea, points);
        EXPECT_EQ((std::array{shares.At(RewardCampType::CannonDealer), shares.At(RewardCampType::DamageBoost),
                              shares.At(RewardCampType::BlueprintExchange)}),
                  expected);
    }
}

} // namespace

} // namespace Tests
