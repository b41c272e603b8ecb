/*
 * Plays the player's ship through steering, upgrades, combat and defeat in the running game,
 * partly by direct calls and partly by scripts that move the stick and tap buttons. A sunk hull or
 * a lost crew leads to an offer of revival, after which the ship either fights on or ends in port.
 * Cases that change the saved ship put to sea again, because the ship is built from the saves on
 * loading.
 */
#include "Scripts/Ads/AdService.h"
#include "Scripts/Holding/Hold.h"
#include "Scripts/Saves/ForgeUpgradesSave.h"
#include "Scripts/Saves/ShipsSave.h"
#include "Scripts/Ship/Data/PlayerShipModel.h"
#include "Scripts/Strategies/Input/AISimpleInputStrategy.h"
#include "Scripts/Units/Data/UnitsRegistry.h"
#include "Tests/Scripts/Units/UnitsTest.h"

namespace Tests {

using namespace Engine;
using Corvane::Holding::HoldResourceType;
using Corvane::Saves::ShipsSave;
using Corvane::Structures::Smithing::ForgeUpgrade;
using StatsSystem::Data::StatType;

namespace {

class PlayerShip : public UnitsTest {
protected:
    Vector3 Position() { return Player().GetTransform().Position(); }
    int Cargo() { return Player().hold->GetAmount(HoldResourceType::Coins); }
    void LoadCargo() { Player().hold->ForceAddLoot(HoldResourceType::Coins, 50); }
    void Sink() { Hit(PlayerUnit(), 1e6f); }
    void AcceptRevive() {
        Play("until tappable Revive 5\nwait 0.5\ntap Revive\nuntil visible CloseAd\ntap CloseAd\nwait 0.5");
    }

    /// The coins in the wallet, after a defeat has led to port.
    int CoinsInPort() {
        // Passes at once when the ending has already reached port, and otherwise sits out the
        // offer that nobody answers.
        Play("until scene Port 15\nwait 0.1");
        return Coins();
    }
    int Coins() { return State()["wallet"].Get<int>("Coins"); }
};

TEST_F(PlayerShip, LiesStillUntilItIsSteered) {
    const Vector3 start = Position();
    Game().Wait(2.0);
    EXPECT_LT(Vector3::Distance(Position(), start), 0.05f);
    const Vector3 ahead = Player().GetTransform().Forward();
    Play(fmt::format("stick {} {}\nwait 4", ahead.x, ahead.z));
    // Only progress along the first heading counts, so drifting sideways or turning on the spot
    // cannot pass.
    EXPECT_GT(Vector3::Dot(Position() - start, ahead), 8.0f);
}

TEST_F(PlayerShip, IsBuiltFromItsUpgradesAndFollowsTheForge) {
    const float hull = PlayerUnit().healthComponent->MaxHealth();
    const float crew = PlayerUnit().crewComponent->MaxHealth();
    Resolve<ShipsSave>().GetSelectedShipData()->SetStatLevel(StatType::Health, 2);
    PutToSea();
    EXPECT_GT(PlayerUnit().healthComponent->MaxHealth(), hull);

    auto& forge = Resolve<Corvane::Saves::ForgeUpgradesSave>();
    forge.SetUpgradeLevel(ForgeUpgrade::Armor, 2);
    forge.SetUpgradeLevel(ForgeUpgrade::Sabres, 2);
    // Read without a new voyage: the forge has to reach the ship already at sea, while the ship's
    // own level above took effect on putting to sea.
    const float forgedCrew = PlayerUnit().crewComponent->MaxHealth();
    EXPECT_GT(forgedCrew, crew);
    Sink();
    AcceptRevive();
    // The armour and the bigger crew must both survive the revival.
    EXPECT_GT(PlayerUnit().TotalArmor(), 0.0f);
    EXPECT_EQ(PlayerUnit().crewComponent->Health(), forgedCrew);
}

TEST_F(PlayerShip, TheFirstShipStandsInForOneThatIsUnknownOrMissing) {
    const auto* const first = Player().GetShipModel();
    const float hull = PlayerUnit().healthComponent->MaxHealth();
    const auto saved = Resolve<ShipsSave>().GetSelectedShipData();
    saved->id = "player_raft";
    saved->SetStatLevel(StatType::Health, 3);
    // The first pass meets the unknown id, and the clearing at its end sets up the second, with no
    // ship saved. The saved level 3 must not carry over to the first ship, so its hull equals the
    // one measured before.
    for (const char* problem : {"'player_raft' is unknown", "No ship is saved"}) {
        PutToSea();
        EXPECT_EQ(Player().GetShipModel(), first);
        EXPECT_EQ(PlayerUnit().healthComponent->MaxHealth(), hull);
        EXPECT_EQ(Player().GetLevel(), first->minLevel);
        EXPECT_EQ(log.TakeErrors(problem), 2u);
        Resolve<ShipsSave>().ClearAll();
    }
}

TEST_F(PlayerShip, StaysInCombatForFiveSecondsAfterTheLastHit) {
    Player().SetCombat();
    Game().Wait(2.0);
    Player().SetCombat();
    // The second hit comes at 2 seconds, so combat lasts until 7: still on at 6.9, over at 7.1.
    Game().Wait(4.9);
    EXPECT_TRUE(Player().IsInCombat());
    Game().Wait(0.2);
    EXPECT_FALSE(Player().IsInCombat());
}

TEST_F(PlayerShip, OneRestoreUndoesAllOverridesOfTheHelm) {
    using Corvane::Strategies::Input::AISimpleInputStrategy;
    const auto joystick = Player().InputStrategy();
    Player().OverrideInput(std::make_shared<AISimpleInputStrategy>());
    Player().OverrideInput(std::make_shared<AISimpleInputStrategy>());
    Player().RestoreInput();
    Player().RestoreInput();
    // Compared with the strategy held before the first override, so neither the second override
    // nor the spare restore may leave another in its place.
    EXPECT_EQ(Player().InputStrategy(), joystick);
}

TEST_F(PlayerShip, AnAdBringsItBackWhereItSankWithItsCargo) {
    LoadCargo();
    const Vector3 wreck = Position();
    Sink();
    // Still too early: the offer cannot be tapped 2.8 seconds after sinking.
    Game().Wait(2.8);
    EXPECT_THROW(Play("tap Revive"), std::runtime_error);
    AcceptRevive();

    const auto hull = PlayerUnit().healthComponent;
    EXPECT_FALSE(Player().IsDefeated());
    EXPECT_LT(Vector3::Distance(Position(), wreck), 0.5f);
    EXPECT_EQ(Cargo(), 50);
    // The revived ship is invulnerable for a while, so this hit takes nothing; the same hit below,
    // once that has worn off, takes its full 10.
    Hit(PlayerUnit(), 10.0f);
    EXPECT_TRUE(hull->IsFull());

    ASSERT_TRUE(Game().RunUntil([this] { return !PlayerUnit().IsInvulnerable(); }, 10.0));
    Hit(PlayerUnit(), 10.0f);
    EXPECT_FLOAT_EQ(hull->Health(), hull->MaxHealth() - 10.0f);
    EXPECT_TRUE(Resolve<Corvane::Units::Data::UnitsRegistry>().TryGetUnit(&Player().GetTransform()));
    Play("stick 0 1\nwait 3");
    EXPECT_GT(Vector3::Distance(Position(), wreck), 2.0f);
}

TEST_F(PlayerShip, EveryOtherEndLosesTheCargoAndLeadsToPort) {
    const int coins = Coins();
    const std::pair<const char*, std::function<void()>> endings[] = {
        {"declined", [this] { Sink(), Play("until tappable GiveUp 5\nwait 0.5\ntap GiveUp\nuntil scene Port 2"); }},
        {"timed out", [this] { Sink(); }},
        {"captured",
         [this] {
             Player().OnBoardingDefeated(), Play("until tappable GiveUp 2\nwait 0.5\ntap GiveUp\nuntil scene Port 4");
         }},
        {"no ad", [this] { Resolve<Corvane::Ads::AdService>().SetCooldown(Corvane::Ads::RewardType::Revive), Sink(); }},
    };
    // The endings share one game: each must leave the wallet as it was, and putting to sea again
    // gives the next one a fresh ship with an empty hold.
    for (const auto& [name, end] : endings) {
        SCOPED_TRACE(name);
        LoadCargo();
        end();
        EXPECT_EQ(CoinsInPort(), coins);
        PutToSea();
        EXPECT_EQ(Cargo(), 0);
    }
}

TEST_F(PlayerShip, LosingTheCrewDropsTheCargoAndStillOffersARevive) {
    LoadCargo();
    Hit(PlayerUnit(), 1.0f, 1e6f);
    EXPECT_TRUE(Player().IsDefeated());
    EXPECT_FALSE(PlayerUnit().IsDead());
    EXPECT_EQ(Cargo(), 0);

    Game().Wait(1.0);
    // A crew that is already dead cannot be lost again, so it first gets 10 new hands.
    PlayerUnit().crewComponent->Init(10.0f);
    Hit(PlayerUnit(), 1.0f, 1e6f); // A second loss must not cancel the offer.
    AcceptRevive();
    EXPECT_FALSE(Player().IsDefeated());
    EXPECT_TRUE(PlayerUnit().crewComponent->IsFull());
}

TEST_F(PlayerShip, ADefeatDoesNotFollowItIntoTheNextScene) {
    // First a sunk hull, then a lost crew with the hull afloat. Leaving at once must drop the
    // pending offer, so there may be nothing to tap 4 seconds later.
    for (const auto& [hullDamage, crewDamage] : {std::pair{1e6f, 0.0f}, {1.0f, 1e6f}}) {
        Hit(PlayerUnit(), hullDamage, crewDamage);
        PutToSea();
        Game().Wait(4.0);
        EXPECT_THROW(Play("tap Revive"), std::runtime_error);
    }
}

} // namespace

} // namespace Tests
