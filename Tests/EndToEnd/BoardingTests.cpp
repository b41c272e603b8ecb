/*
 * Plays boardings between the player's ship and spawned enemies in a running game, and checks the
 * crews, loot, ropes, sails, screen layout and prize count they leave behind. Tests place an enemy
 * by its offset from the player, set the hands on each side, then either let nearness start the
 * boarding or call StartBoarding directly. Scripts passed to Play and polled conditions carry the
 * game on through docking, the fight and then the loot dialog or a revival. Prizes are counted
 * from OnShipBoarded events, so the listener must be bound before a boarding begins. A
 * parameterized test at the end breaks boardings off at set moments under several rule sets.
 */
#include "Engine/Audio/AudioSource.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/SpringJoint.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/MeshRenderer.h"
#include "Scripts/Components/Health/HealthComponentWithBar.h"
#include "Scripts/Crew/BoardingController.h"
#include "Scripts/Crew/BoardingRewardsService.h"
#include "Scripts/Crew/PlayerBoardingCooldown.h"
#include "Scripts/Economy/Core/CurrencyModel.h"
#include "Scripts/Economy/Core/WeaponBlueprintsModel.h"
#include "Scripts/Game/GameSettings.h"
#include "Scripts/Holding/Hold.h"
#include "Scripts/PickupObjects/PickupObject.h"
#include "Scripts/Questlines/Corvane/GameEventsService.h"
#include "Scripts/Saves/ForgeUpgradesSave.h"
#include "Scripts/Ship/Components/SailsVisualizer.h"
#include "Scripts/Ship/Components/ShipMovementComponent.h"
#include "Scripts/Ship/Components/ShipPhysicsComponent.h"
#include "Scripts/Ship/ShipController.h"
#include "Scripts/Sounds/AudioManager.h"
#include "Scripts/UI/Boarding/AttachedBoardingCooldown.h"
#include "Scripts/UI/Buttons/BoardingAttachedButton.h"
#include "Scripts/UI/Dialogs/BoardingLootDialog.h"
#include "Scripts/UI/Health/AttachedHealthBar.h"
#include "Scripts/UI/ShipOnScreen.h"
#include "Scripts/UISystem/Screens/ScreenManager.h"
#include "Tests/EndToEnd/EnemyTest.h"
#include "Tests/Support/ShownBounds.h"

namespace Tests {

using namespace Engine;
using namespace Corvane;
using Corvane::Game::BoardingConditionType;
using Economy::CurrencyType;
using Holding::HoldResourceType;
namespace FSMStates = Units::Enemies::FSM::FSMStates;

namespace {

// The accessors look up the player and the services at each call and keep no reference, which
// matters in tests that load another sea or restart the game midway.
class Boarding : public EnemyTest {
protected:
    // Doubles as the owner of event listeners: the same address goes to Add and to RemoveAll,
    // which is how a listener is found again.
    struct Tally : Object {
        int prizes = 0;
    };

    void SetUp() override {
        EnemyTest::SetUp();
        CountPrizes();
    }

    // May be called repeatedly. Removing the old listener before adding the new one keeps a single
    // one bound; with two, one prize would count as 2.
    void CountPrizes() {
        auto& onShipBoarded = Resolve<Questlines::Corvane::GameEventsService>().OnShipBoarded;
        onShipBoarded.RemoveAll(&tally);
        onShipBoarded.Add(&tally, [this] { ++tally.prizes; });
        tally.prizes = 0;
    }

    Corvane::Game::GameSettings& Settings() { return Resolve<Corvane::Game::GameSettings>(); }
    Crew::BoardingController& Controller() { return *Player().boardingController; }
    Units::ShipUnitEntity& OwnShip() { return *Player().unitEntity; }

    /// Parallel to the player. A guard lies at anchor until it is provoked.
    Enemy& SpawnAt(Vector3 offset, const std::string& id = "guard_tartane") {
        // The offset is added without turning it by the player's heading, so x and z are world
        // axes.
        const Vector3 position = Player().GetTransform().Position() + offset;
        Enemy& enemy = Spawn(id, position, AddHome(position), /*hasCrew=*/true);
        // Lets one frame pass, so that callers get a ship that has already been through a step of
        // the game.
        Game().Step();
        return enemy;
    }

    // ChangeHealth takes a difference, not a target. With 40 hands standing and 15 wanted it gets
    // -25; with 6 standing and 40 wanted it gets +34.
    static void LeaveCrew(Units::ShipUnitEntity& ship, float hands) {
        ship.crewComponent->ChangeHealth(hands - ship.crewComponent->Health());
    }

    // Returns false when the time runs out first, so a test can also use it to prove that no
    // boarding starts within a given time.
    bool AwaitBoarding(bool isBoarding, double seconds) {
        return Game().RunUntil([&] { return Controller().IsBoarding() == isBoarding; }, seconds);
    }

    void TapForAd(std::string_view button) {
        Play(fmt::format("until tappable {0}\nwait 0.5\ntap {0}\nuntil tappable CloseAd\ntap CloseAd", button));
    }

    // Counts a joint only when it has a body at both ends: the connected one and the one on its
    // own object.
    static int RopeCount() {
        return static_cast<int>(std::ranges::count_if(FindAllInScene<SpringJoint>(), [](const Ref<SpringJoint>& joint) {
            return joint->ConnectedBody() && joint->GetComponent<Rigidbody>();
        }));
    }

    static bool HasPickups() { return !FindAllInScene<Pickups::PickupObject>().empty(); }
    // The movement component is switched off while a boarding holds the ship, so its enabled state
    // tells whether the player can steer.
    bool HasHelm() { return Player().movementComponent->IsEnabled(); }

    Tally tally;
};

// Covers the way in by touch: a ship with no hands left is taken without a fight, so the player's
// crew must still be complete when the loot dialog comes.
TEST_F(Boarding, ABeatenShipIsTakenOnContactAndItsDoubledLootOverflowsTheHold) {
    Enemy& enemy = SpawnAt({1.0f, 0.0f, 36.0f}, "fishing_boat");
    LeaveCrew(*enemy.unitEntity, 0.0f);
    // Leaves room for 50 coins in a hold that starts empty. The loot is 2 x 15 + 25 = 55, so the
    // hold ends exactly full and the rest must float as pickups.
    Player().hold->TryAddLoot(HoldResourceType::Coins, Player().hold->Capacity() - 50);
    Play("stick 0 1");
    ASSERT_TRUE(AwaitBoarding(true, 15.0));
    Play("release\nwait 1.3");
    EXPECT_FALSE(HasHelm());
    Play("until tappable DoubleLoot");
    EXPECT_EQ(OwnShip().crewComponent->Health(), OwnShip().crewComponent->MaxHealth());

    // 15 boarding coins, doubled, and 25 plain ones: five more than there is room for.
    TapForAd("DoubleLoot");
    Play("wait 4\ntap TakeLoot\nwait 0.6");
    EXPECT_EQ(Player().hold->GetAmount(HoldResourceType::Coins), Player().hold->Capacity());
    EXPECT_TRUE(HasPickups());
    // The helm is back 0.6 s after the loot is taken, while the boarding itself has up to three
    // more seconds to report its end.
    EXPECT_TRUE(HasHelm());
    ASSERT_TRUE(AwaitBoarding(false, 3.0));
    EXPECT_TRUE(enemy.unitEntity->IsDead());
    EXPECT_EQ(tally.prizes, 1);

    // The hull goes back to its pool heeled over, and must come out upright.
    const Ref<Rigidbody> hull = enemy.ShipInstance()->body;
    // The expected damping is read from a newly spawned boat of the same kind rather than written
    // as a constant, so retuning the boat does not break the check.
    const float damping = SpawnAt({60.0f, 0.0f, 0.0f}, "fishing_boat").ShipInstance()->body->angularDamping;
    Play("wait 16");
    EXPECT_EQ(hull->angularDamping, damping);
}

TEST_F(Boarding, LingeringStartsASkirmishInWhichTheHullsLieStillSideBySide) {
    Settings().enableCrewSkirmish = false; // A boarding's fight does not ask.
    Enemy& enemy = SpawnAt({8.0f, 0.0f, 1.0f}, "fishing_boat");
    const float hull = enemy.GetHealthComponent()->MaxHealth();
    // A target that sailed off would leave the range in which lingering counts.
    enemy.StopMovement();
    // Brackets the delay: no boarding after 1.2 s, but one by about 2.2 s.
    Play("wait 1.2");
    EXPECT_FALSE(Controller().IsBoarding());
    ASSERT_TRUE(AwaitBoarding(true, 1.0));
    EXPECT_EQ(enemy.GetHealthComponent()->Health(), hull - 2.0f);

    Play("wait 2");
    // GetShipWidth acts as a half-beam here: the two added together give the distance between the
    // ships' centres when their sides touch.
    const float abreast = OwnShip().GetShipWidth() + enemy.unitEntity->GetShipWidth();
    // Two limits are needed. The first holds the ships within 0.3 of the right distance, but would
    // let them tremble inside that band; the second allows a change of only 0.02 from one frame to
    // the next.
    for (int frame = 0; frame < 60; ++frame) {
        const float before = DistanceToPlayer(enemy);
        Game().Step();
        ASSERT_NEAR(DistanceToPlayer(enemy), abreast, 0.3f);
        ASSERT_NEAR(DistanceToPlayer(enemy), before, 0.02f);
    }
    Play("until tappable TakeLoot\ntap TakeLoot");
    ASSERT_TRUE(AwaitBoarding(false, 3.0));
    // Hands fall one for one: 30 against 10 should leave about 20. The enemy's maximum is used
    // because her present crew is already beaten.
    EXPECT_NEAR(OwnShip().crewComponent->Health(),
                OwnShip().crewComponent->MaxHealth() - enemy.GetCrewComponent()->MaxHealth(), 1.0f);
    // The hold had room for this loot, so unlike in the overflowing case nothing may be left in
    // the water.
    EXPECT_FALSE(HasPickups());
}

/// Lashed together, the two ships take in their canvas, which would otherwise spread through each other's rigging, and
/// draw in their yards, which would otherwise run through each other's masts; ours are set and spread again when she is
/// steered after the fight.
TEST_F(Boarding, TheCrewsFightUnderFurledSailsAndDrawnInYardsAndOursAreSetAgainAfter) {
    // The material's value is 0 for a spread sail and 1 for a furled one; the first sail stands
    // for the rest.
    const auto furled = [](const Units::ShipUnitEntity& ship) {
        return ship.ShipInstance()->sailsController->sails.front()->GetMaterial()->GetFloat("_UpSail");
    };
    // How far her yards reach out from her keel, in world units.
    const auto yardsReach = [](const Units::ShipUnitEntity& ship) {
        // Yards are drawn in by their scale while the mesh stays as it is, so the mesh's longer
        // side is multiplied by the scale. Bounds from -3 to 2.5 at a scale of 0.5 give a reach of
        // 1.5.
        const Transform& yards = *ship.ShipInstance()->sailsController->drawnIn.back();
        const Bounds& bounds = yards.GetComponent<MeshRenderer>()->mesh->GetBounds();
        return std::max(-bounds.min.x, bounds.max.x) * yards.LocalScale().x;
    };
    Enemy& enemy = SpawnAt({-8.0f, 0.0f, 0.0f}, "guard_tartane");
    // Sailing ahead first sets the canvas, so that the furling seen later is a change and the
    // yards' full reach can be measured.
    Play("stick 0 1\nwait 1");
    ASSERT_EQ(furled(OwnShip()), 0.0f);
    const float spread = yardsReach(OwnShip());
    Controller().StartBoarding(enemy.unitEntity);
    Play("wait 1.5");
    ASSERT_TRUE(Controller().IsBoarding());
    EXPECT_EQ(furled(OwnShip()), 1.0f);
    EXPECT_EQ(furled(*enemy.unitEntity), 1.0f);
    // Each ship keeps her yards on her own side of the water between the two keels.
    const float ownSide = DistanceToPlayer(enemy) * 0.5f;
    // Without this the two checks below could pass though no yard had moved.
    ASSERT_GT(spread, ownSide) << "Her yards would not have reached over the other ship anyway";
    EXPECT_LT(yardsReach(OwnShip()), ownSide);
    EXPECT_LT(yardsReach(*enemy.unitEntity), ownSide);

    Play("until tappable TakeLoot 10\ntap TakeLoot");
    ASSERT_TRUE(AwaitBoarding(false, 3.0));
    // The stick has been held since before the boarding. Letting go and pushing again gives the
    // ship a fresh order to steer, which is what sets the sails.
    Play("release\nwait 0.5\nstick 0 1\nwait 1");
    EXPECT_EQ(furled(OwnShip()), 0.0f);
    // Compared exactly: the yards must return to their full scale, not merely come near it.
    EXPECT_EQ(yardsReach(OwnShip()), spread);
}

TEST_F(Boarding, ALostSkirmishCostsTheShipAndTheWinnerSailsOn) {
    LeaveCrew(OwnShip(), 15.0f);
    Enemy& enemy = SpawnAt({-8.0f, 0.0f, 0.0f});
    Controller().StartBoarding(enemy.unitEntity);
    // Relies on IsBoarding being true as soon as StartBoarding returns; otherwise this wait would
    // be over before the fight began.
    ASSERT_TRUE(AwaitBoarding(false, 9.0));
    EXPECT_TRUE(Player().IsDefeated());
    EXPECT_EQ(StateOf(enemy), FSMStates::ANCHORED);

    TapForAd("Revive");
    ASSERT_TRUE(Game().RunUntil([&] { return !Player().IsDefeated(); }, 10.0));
    // Long enough for a second boarding to show itself, should the winner still lie close by.
    Play("wait 3");
    EXPECT_FALSE(Controller().IsBoarding());
    EXPECT_TRUE(HasHelm());
    // The y of the up vector is the cosine of the heel, so 0.98 allows about 11 degrees.
    EXPECT_GT(OwnShip().ShipInstance()->body->GetTransform().Up().y, 0.98f);
}

TEST_F(Boarding, SabresFromTheForgeKeepMoreHandsStandingAfterAFight) {
    const float hands = OwnShip().crewComponent->MaxHealth();
    // A higher level raises the crew's maximum at once, but the new places are empty until the
    // restore below fills them.
    Resolve<Saves::ForgeUpgradesSave>().SetUpgradeLevel(Structures::Smithing::ForgeUpgrade::Sabres, 3);
    EXPECT_NEAR(OwnShip().crewComponent->MaxHealth(), hands * 1.3f, 0.01f); // 10 % a level.
    OwnShip().crewComponent->ApplyPendingRestore(0.1f);                     // As the forge does when the ship leaves.
    Play("wait 0.2");
    // A fight begun with the extra places still empty would not show what the sabres are worth.
    ASSERT_TRUE(OwnShip().crewComponent->IsFull());

    Enemy& enemy = SpawnAt({-8.0f, 0.0f, 0.0f});
    // Read before the fight, which brings this number down. With 40 hands against 20 foes, 40 x
    // 1.3 - 20 = 32 should remain, where 20 would without the upgrade.
    const float foes = enemy.GetCrewComponent()->Health();
    Controller().StartBoarding(enemy.unitEntity);
    Play("until tappable TakeLoot");
    EXPECT_FALSE(Player().IsDefeated());
    // Without the sabres it would be hands - foes; the loot's dialog takes a moment to come, which the tolerance
    // allows.
    EXPECT_NEAR(OwnShip().crewComponent->Health(), hands * 1.3f - foes, 2.0f) << hands << " against " << foes;
}

TEST_F(Boarding, TheButtonStillWorksAfterTheShipWasOutOfSight) {
    Enemy& enemy = SpawnAt({40.0f, 0.0f, 0.0f});
    LeaveCrew(*enemy.unitEntity, 0.0f);
    Play("wait 0.5");
    // With the player starting at OpenWater, the enemy lies 40 away, then 110 after this move and
    // 17 after the next.
    MovePlayer(OpenWater + Vector3(-70.0f, 0.0f, 0.0f));
    MovePlayer(OpenWater + Vector3(23.0f, 0.0f, 0.0f));
    // Coming back near a beaten ship must not start the boarding by itself, or the tap below would
    // prove nothing about the button.
    EXPECT_FALSE(Controller().IsBoarding());
    Play("tap Board\nuntil tappable TakeLoot");
    EXPECT_TRUE(enemy.unitEntity->WasBoarded());
}

TEST_F(Boarding, TheButtonAndTheRingStandClearOfBothShipsBars) {
    const auto barOf = [](Units::UnitEntity& unit) {
        return ShownBounds(RectTransform::Of(*unit.healthComponent->HealthBar()));
    };
    OwnShip().healthComponent->ChangeHealth(-1.0f); // A hurt ship shows its bar.
    // Ships of different sizes lie on either side, since the place of the button and the ring has
    // to suit each of them.
    for (const auto& [id, offset, isBeaten] : {std::tuple{"guard_tartane", Vector3{12.0f, 0.0f, 0.0f}, true},
                                               {"guard_frigate", Vector3{-15.0f, 0.0f, 0.0f}, true},
                                               {"fishing_boat", Vector3{9.0f, 0.0f, 0.0f}, false}}) {
        SCOPED_TRACE(id);
        Enemy& enemy = SpawnAt(offset, id);
        enemy.StopMovement();
        // A ship without hands offers the Board button; one whose crew still stands shows the ring
        // that fills up towards a boarding.
        if (isBeaten) {
            LeaveCrew(*enemy.unitEntity, 0.0f);
            Play("until visible Board 3");
            const Rect button = ShownBounds(RectTransform::Of(*FindInScene<UI::Buttons::BoardingAttachedButton>()));
            EXPECT_FALSE(button.Overlaps(barOf(*enemy.unitEntity)));
            EXPECT_FALSE(button.Overlaps(barOf(OwnShip())));
        } else {
            ASSERT_TRUE(
                Game().RunUntil([] { return FindInScene<UI::Boarding::AttachedBoardingCooldown>() != nullptr; }, 2.0));
            // Lets the ring settle into place, yet measures it well before it is full and the
            // boarding takes it away.
            Play("wait 0.3");
            const Rect ring = ShownBounds(RectTransform::Of(*FindInScene<UI::Boarding::AttachedBoardingCooldown>()));
            EXPECT_FALSE(ring.Overlaps(barOf(*enemy.unitEntity)));
            EXPECT_FALSE(ring.Overlaps(barOf(OwnShip())));
        }
        // The next round looks up the button or the ring by type alone, so this ship's must be
        // gone by then.
        Sink(enemy);
        Play("wait 2");
    }
}

/// Our bar hangs under our hull, and in a boarding on down under a larger ship lashed alongside, so that it lies on
/// neither hull.
TEST_F(Boarding, OurBarLiesOnNeitherHullWhileTheCrewsFight) {
    // The bar shows only on a hurt ship, so the hull is brought down by 30 percent.
    OwnShip().healthComponent->ChangeHealth(-0.3f * OwnShip().healthComponent->MaxHealth());
    for (const auto& [id, offset] :
         {std::pair{"guard_frigate", Vector3{12.0f, 0.0f, 0.0f}}, {"guard_tartane", Vector3{-9.0f, 0.0f, 0.0f}}}) {
        SCOPED_TRACE(id);
        Enemy& enemy = SpawnAt(offset, id);
        enemy.StopMovement();
        Controller().StartBoarding(enemy.unitEntity);
        Play("wait 1.5");
        ASSERT_TRUE(Controller().IsBoarding());
        const Rect bar = ShownBounds(*OwnShip().healthComponent->HealthBar()->container);
        // Both hulls are measured as rectangles on the screen through the main camera, the same
        // space the bar's rectangle is in.
        for (const Transform* ship : {&OwnShip().GetTransform(), &enemy.unitEntity->GetTransform()}) {
            const Rect hull = UI::ShipOnScreen(*UI::SolidBodyOf(*ship), *Camera::Main()).value();
            EXPECT_FALSE(bar.Overlaps(hull)) << "The bar at " << bar.y << ".." << bar.Max().y << " lies on the hull at "
                                             << hull.y << ".." << hull.Max().y;
        }
        Sink(enemy);
        Play("wait 3");
    }
}

TEST_F(Boarding, TheRingStartsOverForANearerShip) {
    // Gets most of the way through its ring in the 1.5 s that follow, without being boarded.
    Enemy& first = SpawnAt({9.0f, 0.0f, 0.0f}, "fishing_boat");
    first.StopMovement();
    Play("wait 1.5");
    bool wasGivenUp = false;
    // Bound only now, so the zero with which the first ship's ring began is not mistaken for
    // giving up. The |= keeps the flag set whatever progress is reported later.
    Player().GetComponent<Crew::PlayerBoardingCooldown>()->OnBoardingCooldownProgress.Add(
        &tally,
        [&](Crew::ShipRef target, float progress) { wasGivenUp |= target == first.unitEntity && progress == 0.0f; });
    // Nearer than the first ship, 6 against 9, and on the other side.
    Enemy& second = SpawnAt({-6.0f, 0.0f, 0.0f}, "fishing_boat");
    second.StopMovement();
    // If the 1.5 s already run were carried over, this ship would be boarded well within 1.8 s. A
    // ring begun afresh is full between 1.8 and 2.3 s.
    EXPECT_FALSE(AwaitBoarding(true, 1.8));
    EXPECT_TRUE(wasGivenUp);
    ASSERT_TRUE(AwaitBoarding(true, 0.5));
    EXPECT_TRUE(second.unitEntity->IsBoarded());
}

TEST_F(Boarding, AnEnemyBoarderTiesOnAndBringsAboutTheFight) {
    // The boarder may need up to 30 s to arrive, and the player must still be afloat then.
    OwnShip().SetInvulnerable(true);
    Enemy& enemy = SpawnAt({12.0f, 0.0f, -45.0f}, "boarder_tartane");
    // The ropes come first and the boarding follows from them; the player does nothing to start
    // it.
    ASSERT_TRUE(Game().RunUntil([] { return RopeCount() > 0; }, 30.0));
    ASSERT_TRUE(AwaitBoarding(true, 15.0));
    Play("wait 2.5");
    // A rope shorter than the two half-beams would shove both ships sideways for ever.
    EXPECT_LT(OwnShip().GetRigidbody()->LinearVelocity().Magnitude(), 2.0f);
    Play("until tappable TakeLoot\ntap TakeLoot");
    ASSERT_TRUE(AwaitBoarding(false, 3.0));
    EXPECT_TRUE(enemy.unitEntity->IsDead());
    // No rope may outlast the boarding, or the player would stay tied to a wreck.
    EXPECT_EQ(RopeCount(), 0);
}

TEST_F(Boarding, ShipsOfAnySizeComeToLieAbreastFromAnyApproach) {
    const struct {
        const char* id;
        Vector3 offset;
        float yaw;
    } cases[] = {{"guard_tartane", {2.0f, 0.0f, 16.0f}, 80.0f},
                 {"guard_brig", {-15.0f, 0.0f, 3.0f}, 100.0f},
                 {"boss_pirate_king", {4.0f, 0.0f, 19.0f}, 170.0f}};
    for (const auto& test : cases) {
        SCOPED_TRACE(test.id);
        // Set in each round, because LoadEmptySea at the end of the last one replaces the scene.
        OwnShip().SetInvulnerable(true);
        // Spawned at twice the distance to keep the hulls clear of each other, then put down at
        // the tested place and heading.
        Enemy& enemy = SpawnAt(test.offset * 2.0f, test.id);
        enemy.physicsComponent->Spawn(OpenWater + test.offset, Quaternion::Euler(0.0f, test.yaw, 0.0f));
        Controller().StartBoarding(enemy.unitEntity);
        Play("wait 3.5");
        EXPECT_NEAR(DistanceToPlayer(enemy), OwnShip().GetShipWidth() + enemy.unitEntity->GetShipWidth(), 0.5f);
        // The absolute value accepts ships lying bow to bow as well as bow to stern; 0.97 allows
        // about 14 degrees between the keels.
        EXPECT_GT(std::abs(Vector3::Dot(enemy.GetTransform().Forward(), OwnShip().GetTransform().Forward())), 0.97f);
        LoadEmptySea();
    }
}

TEST_F(Boarding, ACrewlessPlayerIsCapturedWithoutAFightAndSentToPort) {
    // The value 1 turns on crewless boarding.
    Settings().boardingType = 1;
    LeaveCrew(OwnShip(), 0.0f);
    Enemy& enemy = SpawnAt({8.0f, 0.0f, 0.0f}, "fishing_boat");
    enemy.StopMovement();
    // Sooner than lingering beside a ship would do it, which takes more than 1.2 s: a ship without
    // hands is not given that delay.
    ASSERT_TRUE(AwaitBoarding(true, 0.8));
    Play("until tappable Revive\nwait 0.5\ntap GiveUp");
    // No fight took place, so the captor has lost nobody.
    EXPECT_TRUE(enemy.GetCrewComponent()->IsFull());
    Play("until scene Port");
}

TEST_F(Boarding, LootIsMergedByKindAndCreditedExactlyWithOrWithoutTheHud) {
    auto& rewards = Resolve<Crew::BoardingRewardsService>();
    Enemy& enemy = SpawnAt({40.0f, 0.0f, 0.0f});
    Units::Data::BoardingRewards table;
    table.name = "Odd";
    // The two coin entries merge into 50 + 30 = 80, and the steel, with a chance of 0, must not
    // turn up.
    table.currencyRewards = {{CurrencyType::Coins, 1.0f, 50},
                             {CurrencyType::Gems, 1.0f, 21},
                             {CurrencyType::Coins, 1.0f, 30},
                             {CurrencyType::Steel, 0.0f, 9}};
    table.blueprintRewards = {{Economy::WeaponBlueprintType::WBP_0, 1.0f, 2}};

    // With this setting, tables are looked up by their name under ReworkBalance/.
    Settings().boardingLootTables = 1;
    auto& model = const_cast<Units::Data::AIUnitModel&>(*enemy.Model());
    EXPECT_EQ(rewards.GetActiveRewards(model)->name, "ReworkBalance/Warship_1");
    model.boardingRewards = &table;
    const UI::Dialogs::LootRewards loot = rewards.GenerateLootList(enemy);
    // There is no such table for the name Odd, so the enemy's own table is used, with a single
    // warning.
    EXPECT_EQ(log.TakeWarnings("ReworkBalance/Odd not found. Using default."), 1);
    std::vector<int> amounts;
    std::ranges::transform(loot, std::back_inserter(amounts), &UI::Dialogs::LootReward::amount);
    std::erase(amounts, 0);
    // Beyond the table's 80 coins, 21 gems and 2 blueprints comes an entry of 60, which is paid in
    // coins too: the purse grows by 140 below.
    EXPECT_EQ(amounts, (std::vector{80, 21, 2, 60}));

    // Packs three counts into one vector, so that they can be subtracted and compared together;
    // numbers this small are exact as floats.
    const auto wealth = [this] {
        return Vector3(
            Player().hold->GetAmount(HoldResourceType::Coins),
            Resolve<Economy::CurrencyModel>().TryGetValue(CurrencyType::Gems).value_or(0),
            Resolve<Economy::WeaponBlueprintsModel>().TryGetValue(Economy::WeaponBlueprintType::WBP_0).value_or(0));
    };
    const Vector3 before = wealth();
    rewards.GrantRewards(loot, enemy.unitEntity, OwnShip());
    Play("wait 3");
    EXPECT_EQ(wealth() - before, Vector3(140, 21, 2));
    // With the screens gone nothing can fly to a counter, so the second grant must be credited at
    // once: it is checked without a wait, and the totals double.
    Resolve<UISystem::Screens::ScreenManager>().ClearScreens();
    rewards.GrantRewards(loot, enemy.unitEntity, OwnShip());
    EXPECT_EQ(wealth() - before, Vector3(280, 42, 4));
}

TEST_F(Boarding, SpoilsStillInTheAirArePaidOnceWhenTheGameMayNotComeBack) {
    using Economy::WeaponBlueprintType;
    // Builds new reward objects for each grant, so the second does not reuse those of the first.
    const auto spoils = [] {
        using namespace UI::Dialogs;
        return LootRewards{
            std::make_shared<LootReward>(LootType::Currency, CurrencyType::Gems, Sprite(), 21, true),
            std::make_shared<LootReward>(LootType::Blueprint, WeaponBlueprintType::WBP_0, Sprite(), 2, true)};
    };
    const auto wealth = [this] {
        return std::pair(Resolve<Economy::CurrencyModel>().GetValue(CurrencyType::Gems),
                         Resolve<Economy::WeaponBlueprintsModel>().GetValue(WeaponBlueprintType::WBP_0));
    };
    auto& rewards = Resolve<Crew::BoardingRewardsService>();
    Enemy& enemy = SpawnAt({40.0f, 0.0f, 0.0f});

    rewards.GrantRewards(spoils(), enemy.unitEntity, OwnShip());
    // Two frames are enough to send the icons off but not for them to land, so the payment is
    // still open.
    Game().Step(2);
    Play("background");
    EXPECT_EQ(wealth(), std::pair(21, 2)) << "paid as the game goes into the background";
    Play("foreground\nwait 3");
    EXPECT_EQ(wealth(), std::pair(21, 2)) << "and not again as the icons land";

    // The second grant brings the totals to 42 and 4. The references to the service and the enemy
    // belong to the game before Restart and are not used after it.
    rewards.GrantRewards(spoils(), enemy.unitEntity, OwnShip());
    Game().Step(2);
    Restart();
    EXPECT_EQ(wealth(), std::pair(42, 4)) << "paid as the game quits";
}

/// Every rule set, with and without crewless boarding.
class BoardingInterrupted : public Boarding,
                            public testing::WithParamInterface<std::tuple<BoardingConditionType, int>> {};

// Each case starts a boarding, lets one mishap strike at a chosen moment, sees the player through
// what follows, and then checks that no rope, flag or disabled helm remains.
TEST_P(BoardingInterrupted, EndsCleanlyWhateverHappensAtWhateverStage) {
    enum class Mishap { TargetSinks, TargetLosesHull, PlayerSinks, SceneEnds };
    using enum Mishap;
    // The ropes are in after 1 s. Six hands then fight for half a second, and each ending waits two seconds.
    constexpr double Docking = 0.5, Fighting = 1.2, Decided = 2.5;
    // The side with Few hands loses, and its six set the length of the fight: it ends at about 1.5
    // s. So 1.2 s falls inside the fight, and 2.5 s inside the pause that runs to about 3.5 s.
    constexpr float Many = 40.0f, Few = 6.0f, None = 0.0f;
    const bool isCrewless = std::get<1>(GetParam()) == 1;
    const struct {
        const char* name;
        float ownHands, enemyHands;
        double time;
        Mishap mishap;
        int prizes;
    } cases[] = {
        {"target sinks while docking", Many, Few, Docking, TargetSinks, 0},
        {"target sinks in the fight", Many, Few, Fighting, TargetSinks, 0},
        {"prize sinks", Many, Few, Decided, TargetSinks, 1},
        {"undefended prize sinks", Many, None, Decided, TargetSinks, 1},
        {"winner sinks", Few, Many, Decided, TargetSinks, 0},
        {"winner has lost its hull", Few, Many, Fighting, TargetLosesHull, 0},
        {"player sinks while docking", Many, Few, Docking, PlayerSinks, 0},
        {"player sinks in the fight", Many, Few, Fighting, PlayerSinks, 0},
        {"player sinks beside the prize", Many, None, Decided, PlayerSinks, isCrewless ? 0 : 1},
        {"beaten player sinks", Few, Many, Decided, PlayerSinks, 0},
        {"scene ends in the fight", Many, Few, Fighting, SceneEnds, 0},
        {"scene ends beside the prize", Many, Few, Decided, SceneEnds, 0},
        {"scene ends in defeat", Few, Many, Decided, SceneEnds, 0},
    };
    // Assigns both settings at once, in the order of the parameter's tuple: first the condition,
    // then the type.
    std::tie(Settings().boardingCondition, Settings().boardingType) = GetParam();

    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        CountPrizes();
        Enemy& enemy = SpawnAt({8.0f, 0.0f, 0.0f});
        Units::ShipUnitEntity& target = *enemy.unitEntity;
        LeaveCrew(OwnShip(), test.ownHands);
        LeaveCrew(target, test.enemyHands);
        Controller().StartBoarding(target);
        Game().Wait(test.time);
        // The mishap must strike during a boarding, or the case would test nothing.
        ASSERT_TRUE(Controller().IsBoarding());

        if (test.mishap == SceneEnds) {
            // The two seconds give anything still pending from the old scene time to show up as
            // sound, defeat or prize. A fight won by 2.5 s is not counted yet, so the tally stays
            // 0 there too.
            LoadEmptySea();
            Play("wait 2");
            EXPECT_FALSE(Resolve<Sounds::AudioManager>().skirmishSource->IsPlaying());
            EXPECT_FALSE(Player().IsDefeated());
            EXPECT_EQ(tally.prizes, 0);
            // The enemy and its target belong to the scene just left, so the checks below cannot
            // be made.
            continue;
        }
        if (test.mishap == PlayerSinks) {
            Hit(OwnShip(), 1e6f);
        } else if (test.mishap == TargetLosesHull) {
            Sink(enemy);
        } else {
            target.ForceDestroyAfterBoarding();
        }
        // Loot from a counted prize comes through the dialog and must not be dropped into the
        // water as well.
        EXPECT_FALSE(test.prizes > 0 && HasPickups());

        // A player with Few hands loses once the fight is decided, even if the winner then sinks.
        // Before that it depends on whether the target is dead: one that lost only its hull under
        // the rules in force fights on and wins.
        const bool isLost =
            test.mishap == PlayerSinks || (test.ownHands == Few && (test.time == Decided || !target.IsDead()));
        if (isLost) {
            TapForAd("Revive");
            ASSERT_TRUE(Game().RunUntil([&] { return !Player().IsDefeated(); }, 10.0));
        } else if (test.prizes > 0) {
            Play("until tappable TakeLoot\ntap TakeLoot");
        }
        // Both sides keep a flag of their own, and a target left marked as boarded would be as
        // stuck as the player.
        ASSERT_TRUE(Game().RunUntil([&] { return !Controller().IsBoarding() && !target.IsBoarded(); }, 5.0));
        EXPECT_TRUE(HasHelm());
        EXPECT_EQ(RopeCount(), 0);
        EXPECT_EQ(tally.prizes, test.prizes);
        EXPECT_EQ(StateOf(enemy) == FSMStates::DEATH, target.IsDead());
        EXPECT_EQ(enemy.movementComponent->IsEnabled(), !target.IsDead() && test.mishap != TargetLosesHull);
        // Where the rules let a ship outlive its hull, it ends up beaten and waiting to be
        // boarded, unable to move.
        if (test.mishap == TargetLosesHull && !target.IsDead()) {
            EXPECT_EQ(StateOf(enemy), FSMStates::BOARDABLE);
        }
        Play("skip-hours 1"); // Revives are rationed.
        LoadEmptySea();
    }
}

INSTANTIATE_TEST_SUITE_P(Rules, BoardingInterrupted,
                         testing::Combine(testing::Values(BoardingConditionType::HullHP_Depleted,
                                                          BoardingConditionType::CrewHP_Depleted,
                                                          BoardingConditionType::Hybrid),
                                          testing::Values(0, 1)));

} // namespace
} // namespace Tests
