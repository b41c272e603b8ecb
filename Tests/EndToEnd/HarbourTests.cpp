/*
 * Plays the selling of cargo and the mooring of the ship through the running game, by scripted
 * touches, and checks what reaches the purse. A test loads the hold, brings the ship up to a
 * market or the home jetty, lets a script run for a set time and then compares coins or steel with
 * the cargo sold. Earnings add up within a test, so later checks expect running totals. Tests that
 * cross into the port must put to sea again before the next arrival.
 */
#include "Scripts/Game/CoroutineRunner.h"
#include "Scripts/Game/GameSettings.h"
#include "Scripts/Saves/Core/SaveService.h"
#include "Scripts/Saves/TutorialSave.h"
#include "Scripts/UI/ProgressDrainController.h"
#include "Scripts/VFX/ReleaseHintService.h"
#include "Tests/EndToEnd/CargoTest.h"
#include "Tools/Drive/Widgets.h"

namespace Tests {

using namespace Engine;
using namespace Corvane;
using Drive::Widgets::IsVisible;
using Structures::BlackMarket;

namespace {

/// Big enough to be offered doubled, and made of several pieces.
constexpr int BigSale = 1637;

class Harbour : public CargoTest {
protected:
    // Leaves out the jetty and the forge market. Callers take the first with at(0), which throws
    // if the scene has no other market.
    static std::vector<Ref<BlackMarket>> FreeMarkets() {
        auto markets = FindAllInScene<BlackMarket>();
        std::erase_if(markets, [](auto market) { return market->isJetty || market->isForgeMarket; });
        return markets;
    }

    // Standing off first makes a second call at the same place a new arrival. The coins are added
    // to whatever the hold has, so ore loaded beforehand comes along, and 0 coins makes a bare
    // visit. The ship ends 8 units out along the place's own forward axis.
    void ArriveWith(int coins, const Component& place) {
        StandOff();
        Hold().ForceAddLoot(Cargo::Coins, coins);
        MoveTo(place.GetTransform().TransformPoint({0.0f, 0.0f, 8.0f}));
    }

    // A release needs a touch to end, so the stick is first nudged for a tenth of a second.
    void LetGoOfTheHelm() { Play("stick 0.1 0\nwait 0.1\nrelease"); }
    bool IsHintShowing() { return Resolve<VFX::ReleaseHintService>().IsShowing(); }
};

TEST_F(Harbour, AMarketBuysAtEveryVisitAndLeavesTheOre) {
    Hold().ForceAddLoot(Cargo::Ore, 30);
    for (const int visit : {1, 2}) {
        ArriveWith(137, *FreeMarkets().at(0));
        Play("wait 3");
        EXPECT_EQ(CoinsEarned(), 137 * visit);
    }
    EXPECT_EQ(Hold().UsedVolume(), 30.0f);
}

TEST_F(Harbour, OnlyTheJettyBuysBeforeTheUpgradeTutorial) {
    Resolve<Saves::TutorialSave>().ClearCompleted(Saves::TutorialType::Upgrade);
    PutToSea();
    const auto markets = FindAllInScene<BlackMarket>();
    // all_of holds for an empty list, so without this the test would pass in a sea with no
    // markets.
    ASSERT_FALSE(markets.empty());
    EXPECT_TRUE(std::ranges::all_of(markets, [](auto market) { return market->isJetty; }));
}

TEST_F(Harbour, AnAdDoublesEachCurrencyOfAMixedSale) {
    const Ref<BlackMarket> market = FreeMarkets().at(0);
    market->acceptedResources = {Cargo::Coins, Cargo::Ore};
    Hold().ForceAddLoot(Cargo::Ore, 60);
    ArriveWith(BigSale, *market);
    Play("wait 2.5");
    // Nothing is paid yet: a sale this big is held while the offer to double it stands.
    EXPECT_EQ(CoinsEarned(), 0);
    Play("tap DoubleSale");
    WatchAd();
    Play("wait 3");
    EXPECT_EQ(CoinsEarned(), 2 * BigSale);
    // Ore pays one steel a unit, so 60 ore doubled gives 120.
    EXPECT_EQ(Wallet(Currency::Steel), 120);
    EXPECT_FALSE(IsAdShowing());
}

TEST_F(Harbour, AnOreSaleDoubledBeforeAnyOreHasLandedIsPaidInSteel) {
    const Ref<BlackMarket> market = FreeMarkets().at(0);
    market->acceptedResources = {Cargo::Ore};
    Hold().ForceAddLoot(Cargo::Ore, BigSale);
    ArriveWith(0, *market);
    Play("until tappable DoubleSale 0.4\ntap DoubleSale");
    WatchAd();
    Play("wait 20");
    EXPECT_EQ(Wallet(Currency::Steel), 2 * BigSale);
    // The extra must come in the currency of the cargo, even when none of it has been paid yet.
    EXPECT_EQ(CoinsEarned(), 0);
}

TEST_F(Harbour, AnIgnoredOfferBringsAnInterstitialAtAMarketButNotAtTheJetty) {
    ArriveWith(BigSale, HomeJetty());
    Play("until visible DoubleSale 1\nwait 7");
    EXPECT_EQ(CoinsEarned(), BigSale);
    EXPECT_FALSE(IsAdShowing());

    ArriveWith(BigSale, *FreeMarkets().at(0));
    ASSERT_TRUE(Game().RunUntil([this] { return IsAdShowing(); }, 8.0));
    // Two single sales, 1637 at the jetty and 1637 here, not one doubled.
    EXPECT_EQ(CoinsEarned(), 2 * BigSale);
}

TEST_F(Harbour, AnInterruptedSaleIsPaidExactlyOnce) {
    const struct {
        const char* moment;
        int coins;
        const char* script;
    } cases[] = {
        {"jumping ashore", 137, "wait 0.3\nload Port"},
        {"flying to the counter", 137, "wait 0.75\nrestart"},
        {"held for the offer", BigSale, "wait 1\nrestart"},
        {"released by the offer", BigSale, "wait 4.3\nload Port"},
        {"in the background", BigSale, "wait 0.6\nbackground\nforeground\nwait 7\nload Port"},
    };
    // Carried over from case to case: 137, 274, 1911, 3548, 5185. A sale lost or paid twice shows
    // at the case that caused it.
    int expected = 0;
    for (const auto& [moment, coins, script] : cases) {
        ArriveWith(coins, HomeJetty());
        Play(script);
        AwaitPort();
        PutToSea();
        expected += coins;
        EXPECT_EQ(CoinsEarned(), expected) << moment;
    }
}

TEST_F(Harbour, ASaleOnItsWayToTheCounterIsBankedAsTheGameGoesIntoTheBackground) {
    ArriveWith(137, HomeJetty());
    Play("wait 0.75\nbackground");
    // Coins may be banked or still aboard, but the two together must make up the sale; any that
    // were only in flight would be missing from the sum.
    EXPECT_EQ(CoinsEarned() + Hold().GetAmount(Cargo::Coins), 137) << "the game may never come back";
    Play("foreground\nwait 3");
    EXPECT_EQ(CoinsEarned(), 137);
}

TEST_F(Harbour, ADoubledSaleIsPaidExactlyOnceHoweverItEnds) {
    const struct {
        const char* moment;
        const char* script;
        // An ad cut short by a restart leaves the single sale, while a closed one doubles it, so
        // the total runs 1637, 4911, 8185, 11459.
        int times; ///< The sale's.
    } cases[] = {
        {"the ad playing", "restart", 1},
        {"the ad in the background", "background\nforeground\ntap CloseAd\nwait 6\nload Port", 2},
        {"the extra flying to the counter", "tap CloseAd\nwait 0.3\nrestart", 2},
        {"the extra flying, the scene ending", "tap CloseAd\nwait 0.3\nload Port", 2},
    };
    int expected = 0;
    for (const auto& [moment, script, times] : cases) {
        SCOPED_TRACE(moment);
        Play("skip-hours 1"); // The offer rests for a while after an ad.
        ArriveWith(BigSale, *FreeMarkets().at(0));
        Play("until visible DoubleSale 3\ntap DoubleSale\nuntil tappable CloseAd");
        Play(script);
        AwaitPort();
        PutToSea();
        expected += times * BigSale;
        EXPECT_EQ(CoinsEarned(), expected);
        EXPECT_FALSE(IsAdShowing());
    }
}

TEST_F(Harbour, AShipThatStartsInAMarketWithABigCargoIsNotOfferedAButtonThatIsNotThereYet) {
    Play("load Port");
    // Written while in port, so that the next sea begins with the ore already in the hold.
    Saves::SaveService::SaveInt("HoldAmount_Ore", BigSale);
    const int steel = Wallet(Currency::Steel);
    int offers = 0;
    // Added before the load, so that the jetty is set to take ore, and watched, as soon as its
    // scene is there.
    SceneManager::OnSceneLoaded().Add(&Game(), [&](const std::string&) {
        for (const auto market : FindAllInScene<BlackMarket>()) {
            if (market->isJetty) {
                market->acceptedResources = {Cargo::Ore};
                market->OnUnloadStarted.Add(&Game(), [&offers] { offers += IsVisible("DoubleSale") ? 1 : 0; });
            }
        }
    });
    Game().Load("Map_1");
    // An emptied hold proves that the ship did start in the market; otherwise the checks for no
    // offer would prove nothing.
    ASSERT_TRUE(Game().RunUntil([] { return Hold().GetAmount(Cargo::Ore) == 0; }, 20.0)) << "It was not in the market";
    Play("wait 3");
    EXPECT_FALSE(IsVisible("DoubleSale"));
    EXPECT_EQ(offers, 0);
    EXPECT_EQ(Wallet(Currency::Steel), steel + BigSale);
}

TEST_F(Harbour, ALiftedFingerMoorsTheShipAndThePortOpensOnceTheCargoIsPaid) {
    LetGoOfTheHelm();
    EXPECT_FALSE(Player().IsDocked()) << "The voyage has only begun";
    ArriveWith(0, HomeJetty());
    EXPECT_TRUE(IsHintShowing());
    StandOff();
    LetGoOfTheHelm();
    EXPECT_FALSE(IsHintShowing() || Player().IsDocked()) << "The ship has sailed on";

    ArriveWith(BigSale, HomeJetty());
    LetGoOfTheHelm();
    ASSERT_TRUE(Game().RunUntil([] { return !HomeJetty().IsDockingInProgress(); }, 10.0));
    EXPECT_EQ(CoinsEarned(), BigSale);
    const Transform& ship = Player().GetTransform();
    EXPECT_LT((ship.Position() - HomeJetty().GetTransform().Position()).Horizontal().Magnitude(), 1.0f);
    // Parallel to the jetty's right axis within about 11 degrees; the absolute value lets her lie
    // either way round.
    EXPECT_GT(std::abs(Vector3::Dot(ship.Forward(), HomeJetty().GetTransform().Right())), 0.98f);
    AwaitPort();
    // Checked again in port, since the change of scene must not pay the same cargo twice.
    EXPECT_EQ(CoinsEarned(), BigSale);
}

TEST_F(Harbour, TheOldSchemeMoorsOnContact) {
    Resolve<Corvane::Game::GameSettings>().isEnterPortOldMethod = true;
    // No finger is lifted here: arriving is enough to moor.
    ArriveWith(0, HomeJetty());
    EXPECT_TRUE(Player().IsDocked());
}

TEST_F(Harbour, ASunkShipDoesNotMoor) {
    ArriveWith(0, HomeJetty());
    // The finger is still down as she sinks, so the release comes from a ship already lost.
    Play("stick 0.1 0\nwait 0.1");
    Sink();
    Play("release\nwait 0.1");
    EXPECT_FALSE(Player().IsDocked());
}

TEST_F(Harbour, TheHintsPulseEndsWithTheScene) {
    ArriveWith(0, HomeJetty());
    auto& runner = Resolve<Corvane::Game::CoroutineRunner>();
    // Shows that the pulse was running, without which the check after the load would pass for
    // nothing.
    EXPECT_TRUE(runner.IsCoroutineRunning("ReleaseHintHaptic"));
    Play("load Port");
    EXPECT_FALSE(runner.IsCoroutineRunning("ReleaseHintHaptic"));
}

} // namespace

} // namespace Tests
