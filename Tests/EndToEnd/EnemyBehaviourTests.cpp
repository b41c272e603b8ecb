/*
 * Plays out how enemy ships behave at sea: when they attack, chase, flee, ram, board, patrol, lie
 * to and sink. A test gives a ship a home zone, spawns it at a chosen place relative to the
 * player, then runs the game until a state, a phase or a position is reached or the time is up.
 * Player damage and position are set by hand, so that only the enemy's own decisions are under
 * test. Many limits are loose on purpose, since wind and drift move the ships.
 */
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Physics/SpringJoint.h"
#include "Scripts/Crew/CrewComponent.h"
#include "Scripts/Game/GameSettings.h"
#include "Scripts/Ship/Components/ShipMovementComponent.h"
#include "Scripts/Units/Enemies/Components/EnemyFireComponent.h"
#include "Scripts/Units/Enemies/FSM/States/ChaseState.h"
#include "Scripts/Units/Enemies/FSM/States/EnemyBoardingState.h"
#include "Scripts/Units/Enemies/FSM/States/RamState.h"
#include "Scripts/Weapon/Data/CannonModel.h"
#include "Tests/EndToEnd/EnemyTest.h"

namespace Tests {

using namespace Engine;
using namespace Corvane::Units::Enemies::FSM::FSMStates;
using Corvane::Units::Enemies::FSM::States::ChaseState;
using Corvane::Units::Enemies::FSM::States::EnemyBoardingState;
using Corvane::Units::Enemies::FSM::States::RamState;

namespace {

class EnemyBehaviour : public EnemyTest {
protected:
    // With OpenWater at 10, -130 this is 50, -130, the first waypoint of the homes used in the
    // gunship tests.
    static constexpr Vector3 Abeam = OpenWater + Vector3{40.0f, 0.0f, 0.0f};
    // Out of sight of the ships around OpenWater, for tests in which the player must not draw
    // them.
    static constexpr Vector3 FarAway{-480.0f, 0.0f, 20.0f};

    // Hull damage only: losses among the crew do not show here.
    float PlayersLoss() {
        const auto health = Player().unitEntity->GetHealthComponent();
        return health->MaxHealth() - health->Health();
    }

    template <class State>
    bool AwaitPhase(const Enemy& enemy, typename State::Phase phase, double seconds) {
        // The active state is fetched anew at each check, because the ship may change state while
        // the game runs. A different state gives null and counts as not there yet. The result is
        // false when the time runs out.
        return Game().RunUntil(
            [&] {
                const auto state = enemy.GetStateMachine()->ActiveState().As<State>();
                return state && state->CurrentPhase() == phase;
            },
            seconds);
    }

    bool AwaitArrival(const Enemy& enemy, Vector3 point, float distance, double seconds) {
        // True at the first moment within the distance. The ship need not stop there, so a test
        // that wants it to stay must go on checking.
        return Game().RunUntil([&] { return Vector3::Distance(PositionOf(enemy), point) < distance; }, seconds);
    }
};

// Each kind of gunship is spawned at the same spot with the same home. Those that need provoking
// must first leave the player alone for three seconds, then answer a hit. The others attack of
// their own accord.
TEST_F(EnemyBehaviour, GunshipsComeBroadsideAndHitOnceTheyHaveAReason) {
    struct Case {
        const char* id;
        const char* peacefulState;
        bool needsProvoking;
    };
    auto& home = AddHome(OpenWater, R"("returnRadius": 300, "waypoints": [[50, -130], [40, -150]])");
    for (const auto& [id, peacefulState, needsProvoking] : {Case{"raider_tartane", WANDER, false},

                                                            {"ambush_brigantine", ANCHORED, false},
                                                            {"hunter_tartane", WANDER, false},
                                                            {"scavenger_boat", WANDER, true},
                                                            {"guard_tartane", ANCHORED, true}}) {
        SCOPED_TRACE(id);
        // Puts the player's hull back to full after the last fight, without which the check for
        // zero loss would fail from the second case on.
        Player().InitUnit();
        MovePlayer(OpenWater);
        Enemy& enemy = Spawn(id, Abeam, home);
        EXPECT_EQ(StateOf(enemy), peacefulState);
        if (needsProvoking) {
            EXPECT_FALSE(AwaitState(enemy, CHASE, 3.0));
            EXPECT_EQ(PlayersLoss(), 0.0f);
            // The hit comes from the player, which gives the ship its reason to attack.
            Hit(*enemy.unitEntity, 10.0f);
        }
        EXPECT_TRUE(AwaitState(enemy, ATTACK, 15.0));
        EXPECT_TRUE(Game().RunUntil([&] { return PlayersLoss() > 10.0f; }, 30.0));
        // Shows that the damage came from this ship's guns and not from a shore or a collision
        // with something else.
        EXPECT_EQ(Player().unitEntity->LastAttacker(), enemy.unitEntity);
        Sink(enemy);
        // The next ship appears at the same place, so the sunk one is given time first.
        Game().Wait(2.0);
    }
}

TEST_F(EnemyBehaviour, TwoRaidersOfTheFirstSeaBeatAPlayerWhoDoesNothingWithinAMinute) {
    auto& home = AddHome(OpenWater, R"("returnRadius": 300, "waypoints": [[50, -130], [40, -150]])");
    Spawn("raider_tartane", Abeam, home);
    Spawn("raider_tartane", OpenWater - Vector3{40.0f, 0.0f, 0.0f}, home);
    const auto hull = Player().unitEntity->GetHealthComponent();
    const auto crew = Player().unitEntity->crewComponent;
    const auto isBeaten = [&] { return hull->Health() <= 0.0f || crew->Health() <= 0.0f; };
    // RunUntil returns as soon as its condition holds, so a false result means that the player
    // lasted the full ten seconds.
    EXPECT_FALSE(Game().RunUntil(isBeaten, 10.0)) << "A fight takes a while";
    EXPECT_GT(PlayersLoss(), 30.0f);
    // These 35 seconds follow the first 10, so the player is beaten within 45 in all, by the loss
    // of either hull or crew.
    EXPECT_TRUE(Game().RunUntil(isBeaten, 35.0)) << hull->Health() << " " << crew->Health();
}

TEST_F(EnemyBehaviour, EveryGunshipCirclesWithinReachOfItsBroadside) {
    // A ship circles its target at four fifths of its longest gun's reach, or farther. Where that lies at the edge of
    // its broadside's reach, the broadside all but always misses.
    constexpr float CircleShare = 0.8f;
    constexpr float MostOfTheBroadsidesReach = 0.95f;
    using Corvane::Units::Data::BehaviorType;
    using StatsSystem::Data::WeaponStatType;
    // Reads the unit data alone and sails no ship, so it covers enemies that no other test here
    // spawns.
    for (const auto* const model : PerRun<Content::UnitCatalogue>().enemies) {
        const BehaviorType behavior = model->behaviorModel->behavior;
        if (behavior != BehaviorType::Aggressive && behavior != BehaviorType::Defensive &&
            behavior != BehaviorType::Pursuer) {
            // The remaining behaviours are not held to this rule.
            continue;
        }
        float broadside = 0.0f;
        float longest = 0.0f;
        for (const auto& side : model->sideWeapons) {
            for (const auto& [spot, gun] : side.weapons) {
                // An empty gun spot counts as a reach of zero.
                const float range = gun != nullptr ? gun->BaseStats().GetOr(WeaponStatType::Range) : 0.0f;
                longest = std::max(longest, range);
                const bool isBroadside =
                    side.side == Corvane::Ship::ShipSideType::Left || side.side == Corvane::Ship::ShipSideType::Right;
                // Bow and stern guns can raise only the longest reach. That is the case to catch:
                // a long bow gun sets a circle that the side guns cannot span.
                broadside = std::max(broadside, isBroadside ? range : 0.0f);
            }
        }
        // With a longest reach of 100 the ship circles at 80. A broadside of 85 passes, as 0.95 of
        // it is 80.75, while one of 80 gives 76 and fails. A ship without guns passes with zero on
        // both sides.
        EXPECT_LE(longest * CircleShare, broadside * MostOfTheBroadsidesReach) << model->id;
    }
}

TEST_F(EnemyBehaviour, AShipLuredOutOfItsZoneGoesHomeAndRidesAtAnchor) {
    // The player has to outlive the fight, since the ship needs someone to chase.
    Player().unitEntity->SetInvulnerable(true);
    const Vector3 berth = OpenWater + Vector3{0.0f, 0.0f, -70.0f};
    // The berth is 70 from the player and the zone only 25 wide, so the chase must break off long
    // before the ship arrives.
    Enemy& enemy =
        Spawn("ambush_brigantine", berth, AddHome(berth, R"("returnRadius": 25, "waypoints": [[10, -200]])"));
    ASSERT_TRUE(AwaitState(enemy, CHASE, 2.0));
    ASSERT_TRUE(AwaitState(enemy, ANCHORED, 20.0));
    // Still at the edge of its zone, so the ANCHORED state covers the way home as well as the stay
    // there. That is why the anchor itself is awaited below.
    EXPECT_GT(Vector3::Distance(PositionOf(enemy), berth), 24.0f);

    // With the player near, the ship could be lured out again.
    MovePlayer(FarAway);
    ASSERT_TRUE(Game().RunUntil([&] { return enemy.anchor->IsActiveAndEnabled(); }, 30.0));
    Game().Wait(30.0);
    EXPECT_LT(Vector3::Distance(PositionOf(enemy), berth), 40.0f);
    EXPECT_LT(Vector3::Distance(PositionOf(enemy), enemy.anchor->GetTransform().Position()), 8.0f);
}

TEST_F(EnemyBehaviour, APatrolGivesUpALongChaseNearTheEdgeOfItsZoneAndGoesBack) {
    Player().unitEntity->SetInvulnerable(true);
    std::string ring;
    for (int point = 0; point < 6; ++point) {
        // Six waypoints on a circle of 60 round OpenWater, one at each 60 degrees, well inside the
        // zone's 130.
        const Vector3 at = OpenWater + Quaternion::AngleAxis(60.0f * point, Vector3::Up) * Vector3{0.0f, 0.0f, 60.0f};
        ring += fmt::format("{}[{}, {}]", point == 0 ? "" : ", ", at.x, at.z);
    }
    auto& home = AddHome(OpenWater, fmt::format(R"("returnRadius": 130, "waypoints": [{}])", ring));
    Enemy& patrol = Spawn("patrol_sloop", OpenWater, home);
    ASSERT_TRUE(AwaitState(patrol, CHASE, 5.0));
    // The player keeps just ahead of it, away across the sea.
    float farthest = 0.0f;
    bool wasOutside = false;
    for (int step = 0; step < 90; ++step) {
        // Set anew each second from the patrol's own position, so the player stays in sight and is
        // never caught.
        const Vector3 ahead = (PositionOf(patrol) + Vector3{45.0f, 0.0f, 0.0f}).Horizontal();
        Player().Teleport(ahead, Quaternion::Identity);
        Game().Wait(1.0);
        farthest = std::max(farthest, Vector3::Distance(PositionOf(patrol), OpenWater));
        // Noted along the way, because the patrol may take up the chase again before the loop
        // ends.
        wasOutside |= StateOf(patrol) == WANDER;
    }
    EXPECT_TRUE(wasOutside) << "It gave up the chase";
    EXPECT_LT(farthest, 170.0f) << "Hardly farther than its way to turn beyond the zone's 130";

    MovePlayer(FarAway);
    // Any point of the 60 ring lies within 80 of the centre, so being back on patrol is enough.
    EXPECT_TRUE(AwaitArrival(patrol, OpenWater, 80.0f, 60.0));
    EXPECT_EQ(StateOf(patrol), WANDER);
}

TEST_F(EnemyBehaviour, ACowardRunsAndAShyShipPutsTheIslandBetween) {
    Enemy& coward = Spawn("gold_sloop", OpenWater + Vector3{20.0f, 0.0f, 0.0f}, AddHome(OpenWater));
    ASSERT_TRUE(AwaitState(coward, ESCAPE, 1.0));
    EXPECT_TRUE(Game().RunUntil([&] { return DistanceToPlayer(coward) > 55.0f; }, 25.0));
    Sink(coward);

    const Vector3 cay{55.0f, 0.0f, -220.0f};
    Enemy& shy = Spawn("smuggler_tartane", {0.0f, 0.0f, -220.0f}, AddHome(cay, R"("hideBehind": [55, -220])"));
    ASSERT_TRUE(AwaitState(shy, HIDE, 1.0));
    // The hiding place is on the line from the player through the cay, 60 beyond it. From 10, -130
    // through 55, -220 that comes to about 82, -274.
    EXPECT_TRUE(AwaitArrival(shy, cay + (cay - OpenWater).Normalized() * 60.0f, 16.0f, 30.0));
}

// Each wait starts where the last one ended, so the phases must come in this order. The short
// limits on Stopped and Retreating show that the ram struck and did not sail past.
TEST_F(EnemyBehaviour, ARammerChargesHitsBacksOffAndComesAgain) {
    Enemy& enemy = Spawn("ram_tartane", OpenWater + Vector3{0.0f, 0.0f, -65.0f}, AddHome(OpenWater));
    ASSERT_TRUE(AwaitPhase<RamState>(enemy, RamState::Phase::Charging, 15.0));
    ASSERT_TRUE(AwaitPhase<RamState>(enemy, RamState::Phase::Stopped, 4.0));
    EXPECT_GT(PlayersLoss(), 20.0f);
    ASSERT_TRUE(AwaitPhase<RamState>(enemy, RamState::Phase::Retreating, 1.0));
    ASSERT_TRUE(AwaitPhase<RamState>(enemy, RamState::Phase::Charging, 60.0));

    Sink(enemy);
    // Sunk in the middle of a charge, the ship must drop the charge's speed. Ships are pooled, and
    // the next one would otherwise inherit it.
    EXPECT_EQ(enemy.movementComponent->speedMultiplier, 1.0f);
}

TEST_F(EnemyBehaviour, ABoarderTiesOnAndACancelledPullLeavesNoRope) {
    using Phase = EnemyBoardingState::Phase;
    Enemy& enemy = Spawn("boarder_tartane", Abeam, AddHome(OpenWater), true);
    ASSERT_TRUE(AwaitPhase<EnemyBoardingState>(enemy, Phase::Pulling, 40.0));
    // Held across the state change below, which works because the same state object is entered
    // again.
    const auto state = enemy.GetStateMachine()->ActiveState().As<EnemyBoardingState>();
    EXPECT_EQ(enemy.debugCurrentState, state->Name());

    // Moved out of reach while the pull is under way, then told to board again: the new attempt
    // has to begin with the approach.
    enemy.Teleport(Player().GetTransform().Position() + Vector3{45.0f, 0.0f, 0.0f});
    enemy.GetStateMachine()->RequestStateChange(BOARDING);
    Game().Wait(1.5);
    EXPECT_EQ(state->CurrentPhase(), Phase::Approaching);
    // The spring joint is the rope. One left from the cancelled pull would go on dragging the two
    // ships together.
    EXPECT_FALSE(enemy.GetComponent<SpringJoint>());

    ASSERT_TRUE(AwaitPhase<EnemyBoardingState>(enemy, Phase::Attached, 40.0));
    Game().Wait(0.5);
    // After half a second tied on, the ships lie side by side.
    EXPECT_LT(DistanceToPlayer(enemy), 8.0f);
}

TEST_F(EnemyBehaviour, ABoarderLeavesAloneACrewThatWouldNeverFightItAndComesForThePlayer) {
    // Only the player's crew fights hand to hand: tied to any other ship, a boarder would hang on there for ever.
    MovePlayer(FarAway);
    auto& home = AddHome(OpenWater);
    Enemy& foe = Spawn("scavenger_boat", OpenWater - Vector3{50.0f, 0.0f, 0.0f}, home, true, Faction::British);
    // Fixed in place, so that the boarder has a foe within 50 for the whole minute and cannot push
    // it away.
    foe.SetKinematic(true);
    Enemy& boarder = Spawn("boarder_tartane", OpenWater - Vector3{100.0f, 0.0f, 0.0f}, home, true);
    for (int second = 0; second < 60; ++second) {
        Game().Wait(1.0);
        // Checked each second, since a short attempt at boarding would not show at the end.
        ASSERT_NE(StateOf(boarder), std::string_view(BOARDING)) << second;
        ASSERT_FALSE(boarder.GetComponent<SpringJoint>()) << second;
    }

    // The second half proves that the boarder can still board, and that it was the choice of
    // target that held it back.
    MovePlayer(OpenWater);
    boarder.Teleport(Abeam); // It has drifted downwind, out of sight.
    EXPECT_TRUE(AwaitPhase<EnemyBoardingState>(boarder, EnemyBoardingState::Phase::Attached, 60.0));
}

TEST_F(EnemyBehaviour, ACaravanRoundsAnIslandTacksUpwindAndStartsOver) {
    MovePlayer(FarAway);
    // Across the home island, and then dead into the wind.
    const Vector3 start{-120.0f, 0.0f, 110.0f};
    Enemy& enemy = Spawn("coastal_trader", start,
                         AddHome(start, R"("waypoints": [[-120, 110], [170, 90], [190, -60], [200, -80]])"));
    EXPECT_EQ(StateOf(enemy), CARAVAN);
    ASSERT_TRUE(AwaitArrival(enemy, {170.0f, 0.0f, 90.0f}, 28.0f, 70.0));
    ASSERT_TRUE(AwaitArrival(enemy, {190.0f, 0.0f, -60.0f}, 28.0f, 45.0));
    // The last waypoint is some 370 from the start. No ship here sails that in ten seconds, so the
    // caravan is put back at its start for the next round, within 1 of it.
    EXPECT_TRUE(AwaitArrival(enemy, start, 1.0f, 10.0));
}

TEST_F(EnemyBehaviour, AWandererWithOnePointLiesToThereInsteadOfCirclingIt) {
    MovePlayer(FarAway);
    // The same place as the waypoint 70, -170 below.
    const Vector3 station = OpenWater + Vector3{60.0f, 0.0f, -40.0f};
    Enemy& enemy = Spawn("scavenger_boat", OpenWater, AddHome(OpenWater, R"("waypoints": [[70, -170]])"));
    ASSERT_EQ(StateOf(enemy), WANDER);
    ASSERT_TRUE(AwaitArrival(enemy, station, 17.0f, 30.0));
    const auto speed = [&] { return enemy.GetRigidbody()->LinearVelocity().Magnitude(); };
    // Slowing down is what tells lying to from circling, as a circling ship would keep its speed.
    EXPECT_TRUE(Game().RunUntil([&] { return speed() < 1.0f; }, 20.0));
    for (int second = 0; second < 90; ++second) {
        Game().Wait(1.0);
        // Wide enough for a ship that drifts off before the wind and sails back, but not for one
        // that leaves.
        ASSERT_LT(Vector3::Distance(PositionOf(enemy), station), 75.0f) << second;
    }
    EXPECT_EQ(StateOf(enemy), WANDER);
}

TEST_F(EnemyBehaviour, AShipLyingToThatDriftsOntoAShoreSailsBackToItsPoint) {
    // The wind sets towards the home island's shore, some way beyond the one point of this ship's route.
    MovePlayer(FarAway);
    Enemy& enemy =
        Spawn("scavenger_boat", {0.0f, 0.0f, -20.0f}, AddHome({0.0f, 0.0f, -20.0f}, R"("waypoints": [[0, -15]])"));
    int stillSeconds = 0;
    int longestStill = 0;
    for (int second = 0; second < 150; ++second) {
        Game().Wait(1.0);
        // Counts seconds in a row at a standstill. A single moving sample starts it again from
        // zero, so three still seconds, one moving and two still give a longest of three.
        stillSeconds = enemy.GetRigidbody()->LinearVelocity().Magnitude() < 0.2f ? stillSeconds + 1 : 0;
        longestStill = std::max(longestStill, stillSeconds);
    }
    // A ship stuck on the shore would stand still far longer than the few seconds it needs to come
    // off.
    EXPECT_LE(longestStill, 6) << PositionOf(enemy).x << ", " << PositionOf(enemy).z;
    EXPECT_EQ(StateOf(enemy), WANDER);
}

TEST_F(EnemyBehaviour, AChaserWithNobodyToSeeTheFightLiesToBesideItsFoe) {
    // Ships fight only where the player can see it. Come up with its foe, the raider would otherwise sail on past it
    // on its last course, out of its zone or onto a shore.
    MovePlayer(FarAway);
    auto& home = AddHome(OpenWater);
    Enemy& foe = Spawn("scavenger_boat", OpenWater + Vector3{60.0f, 0.0f, 0.0f}, home, false, Faction::British);
    foe.SetKinematic(true); // Not to be pushed about.
    Enemy& raider = Spawn("raider_tartane", OpenWater, home);
    ASSERT_TRUE(AwaitState(raider, CHASE, 2.0));
    // Fetched anew each time, and null as soon as the raider is in another state.
    const auto chase = [&] { return raider.GetStateMachine()->ActiveState().As<ChaseState>(); };
    ASSERT_TRUE(Game().RunUntil([&] { return chase() && chase()->IsLyingTo(); }, 30.0));
    const auto speed = [&] { return raider.GetRigidbody()->LinearVelocity().Magnitude(); };
    EXPECT_TRUE(Game().RunUntil([&] { return speed() < 1.5f; }, 10.0));
    // It drifts before the wind, and closes again before it has gone far.
    for (int second = 0; second < 90; ++second) {
        Game().Wait(1.0);
        // No farther than the 60 it started from, at any second of the minute and a half.
        ASSERT_LT(Vector3::Distance(PositionOf(raider), PositionOf(foe)), 60.0f) << second;
        // Lying to is part of the chase. A change to attack or back to wandering would fail here.
        ASSERT_EQ(StateOf(raider), CHASE) << second;
    }
}

TEST_F(EnemyBehaviour, AFrigateFarDownwindOfItsPatrolSailsBackToIt) {
    // Each path planned afresh first takes a long ship round its own hull. Had it given up each waypoint after a few
    // seconds even while closing on it, it would have made no way towards the wind.
    MovePlayer(FarAway);
    std::string ring;
    for (int point = 0; point < 12; ++point) {
        const Vector3 at = OpenWater + Quaternion::AngleAxis(30.0f * point, Vector3::Up) * Vector3{0.0f, 0.0f, 45.0f};
        ring += fmt::format("{}[{}, {}]", point == 0 ? "" : ", ", at.x, at.z);
    }
    auto& home = AddHome(OpenWater, fmt::format(R"("returnRadius": 130, "waypoints": [{}])", ring));
    for (const float windYaw : {-67.5f, -60.0f, 112.5f, 22.5f}) {
        SCOPED_TRACE(windYaw);
        // The wind blows this way and the ship starts 200 along it, so its whole way home is
        // against the wind.
        const Vector3 downwind = Quaternion::AngleAxis(windYaw, Vector3::Up) * Vector3::Forward;
        Resolve<Corvane::Game::Wind>().SetDirection(downwind);
        Enemy& frigate = Spawn("corsair_frigate", OpenWater + downwind * 200.0f, home);
        // From 200 to within 80 in 120 seconds asks for one unit a second made good to windward.
        // That is slow for a ship that tacks but out of reach for one that turns in place.
        EXPECT_TRUE(AwaitArrival(frigate, OpenWater, 80.0f, 120.0))
            << PositionOf(frigate).x << ", " << PositionOf(frigate).z;
        Sink(frigate);
        Game().Wait(1.0);
    }
}

TEST_F(EnemyBehaviour, AShipThatRunsOntoAShoreComesOffItAndSailsHome) {
    // Two rocks of the second sea, where a brig under full sail ran its bow in and could not turn away.
    Game().Load("Map_2");
    // The loaded scene brings its own spawners, so they must be switched off again, or other ships
    // would join in.
    for (const auto& zone : FindAllInScene<Corvane::Zones::BaseZoneSpawner>()) {
        zone->GetGameObject().SetActive(false);
    }
    Game().Step(2);
    MovePlayer({0.0f, 0.0f, -150.0f});
    const Vector3 home{250.0f, 0.0f, -445.0f};
    auto& zone = AddHome(home, R"("returnRadius": 220, "waypoints": [[268, -475], [247, -478], [227, -465],
        [219, -443], [225, -422], [242, -411], [264, -417], [279, -435], [280, -459]])");
    struct Case {
        float runUp;
        float yaw;
    };
    for (const auto& [runUp, yaw] : {Case{10.0f, 60.0f}, {20.0f, 69.0f}, {30.0f, 78.0f}}) {
        SCOPED_TRACE(yaw);
        const Vector3 heading = Quaternion::AngleAxis(yaw, Vector3::Up) * Vector3::Forward;
        // Each run ends at the same point of the shore, 349, -456. The ship is set back from there
        // along its heading by the run-up.
        Enemy& enemy = Spawn("gold_brig", Vector3{349.0f, 0.0f, -456.0f} - heading * runUp, zone);
        enemy.GetRigidbody()->SetRotation(Quaternion::LookRotation(heading));
        // Given full speed at once, because the run-up is too short to gather way.
        enemy.GetRigidbody()->SetLinearVelocity(heading * 11.0f);
        // At 11 a second the longest run-up, 30, takes 2.7 seconds, so each ship has had time to
        // strike before the return is timed.
        Game().Wait(3.0);
        // The shore is about 100 from home, so coming within 50 means that the ship got off and
        // sailed half the way.
        EXPECT_TRUE(AwaitArrival(enemy, home, 50.0f, 40.0)) << PositionOf(enemy).x << ", " << PositionOf(enemy).z;
        Sink(enemy);
        Game().Wait(1.0);
    }
}

TEST_F(EnemyBehaviour, AShipTurnsOnWhoeverAttacksItsAlly) {
    Player().unitEntity->SetInvulnerable(true);
    auto& home = AddHome(OpenWater);
    Enemy& guard = Spawn("guard_tartane", Abeam, home);
    Enemy& ally = Spawn("guard_tartane", Abeam + Vector3{0.0f, 0.0f, 25.0f}, home);
    Enemy& foe = Spawn("guard_tartane", Abeam + Vector3{0.0f, 0.0f, -20.0f}, home, false, Faction::British);
    const auto targets = [&](const Component& unit) {
        // Compares transforms by address, so it is true for that one unit and not for others of
        // its kind.
        return guard.fireComponent->CurrentTarget() == &unit.GetTransform();
    };
    Game().Wait(1.0);
    // The guard is busy with an enemy ship before the player does anything, so turning away from
    // it is a real change of target.
    EXPECT_TRUE(targets(foe));

    Hit(*ally.unitEntity, 1.0f);
    // The grudge lasts for a while only: the player is still the target 3.5 seconds after the hit
    // and no longer at 4.7.
    Game().Wait(3.5);
    EXPECT_TRUE(targets(Player()));
    Game().Wait(1.2);
    EXPECT_FALSE(targets(Player()));
}

TEST_F(EnemyBehaviour, ABeatenShipThatNobodyBoardsFallsSilentAndSinks) {
    Resolve<Corvane::Game::GameSettings>().boardingCondition = Corvane::Game::BoardingConditionType::HullHP_Depleted;
    auto& home = AddHome(OpenWater);
    for (const int boardingType : {0, 1}) {
        SCOPED_TRACE(boardingType);
        Resolve<Corvane::Game::GameSettings>().boardingType = boardingType;
        Enemy& enemy = Spawn("raider_tartane", Abeam, home, true);
        // Sunk right after it appears, so it has no time to hurt the player, whose loss must stay
        // at zero through both rounds.
        Sink(enemy);
        ASSERT_EQ(StateOf(enemy), BOARDABLE);
        // The ship stays boardable for about 30 seconds: alive at 29, and dead by 30.5.
        Game().Wait(29.0);
        EXPECT_FALSE(enemy.unitEntity->IsDead());
        EXPECT_EQ(PlayersLoss(), 0.0f);
        EXPECT_TRUE(AwaitState(enemy, DEATH, 1.5));
    }
}

TEST_F(EnemyBehaviour, APooledShipsNextLifeShowsNothingOfItsLast) {
    Player().unitEntity->SetInvulnerable(true);
    auto& home = AddHome(OpenWater);
    Enemy& first = Spawn("guard_brigantine", Abeam, home, true);
    // A steady small hit each second keeps the ship in a long fight, which raises its turning
    // multiplier above 2. Without that raised value the check for 1 below would prove nothing.
    for (int second = 0; second < 55; ++second) {
        Hit(*first.unitEntity, 1.0f);
        Game().Wait(1.0);
    }
    ASSERT_GT(first.movementComponent->combatAngularMultiplier, 2.0f);
    Sink(first);
    first.unitEntity->ForceDestroyAfterBoarding();
    // Inactive means that the ship has gone back to the pool and can be handed out again.
    ASSERT_TRUE(Game().RunUntil([&] { return !first.GetGameObject().IsActiveSelf(); }, 15.1));

    MovePlayer(FarAway);
    Enemy& next = Spawn("fishing_boat", OpenWater, home);
    // The rest of the test has a meaning only if the pool gave back the same object, so it stops
    // here otherwise.
    ASSERT_EQ(&next, &first);
    // One step lets the new ship start up before its state is read.
    Game().Step();
    EXPECT_EQ(StateOf(next), ANCHORED);
    // From here on, each value is one that the brigantine's long fight had changed or that its own
    // data had set: a fishing boat has no armour, no guns and no quarrel.
    EXPECT_EQ(next.GetHealthComponent()->Health(), 80.0f);
    EXPECT_EQ(next.unitEntity->TotalArmor(), 0.0f);
    EXPECT_EQ(next.movementComponent->combatAngularMultiplier, 1.0f);
    EXPECT_EQ(next.fireComponent->MaxFireRadius(), 0.0f);
    EXPECT_FALSE(next.fireComponent->CurrentTarget());
    EXPECT_FALSE(next.unitEntity->LastAttacker());
    EXPECT_FALSE(next.unitEntity->IsBoardable());
    EXPECT_FALSE(next.GetCrewComponent()->IsEnabled());
    EXPECT_LT(Vector3::Distance(PositionOf(next), OpenWater), 1.0f);
}

} // namespace

} // namespace Tests
