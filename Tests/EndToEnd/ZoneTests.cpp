/*
 * Follows enemy ships from their spawners to their loot: zones fill and replace losses, a sunk
 * boss is remembered over a restart, ore draws pursuers, and drops follow level and tuning. Ships
 * are counted by searching the whole scene, so a count covers every spawner in it, not just the
 * one under test. The last suite sails each sea for ten game minutes under several seeds and fails
 * on the first ship that gets stuck.
 */
#include "Engine/Core/DataError.h"
#include "Scripts/Game/GameSettings.h"
#include "Scripts/Holding/Hold.h"
#include "Scripts/Navigation/Grid/NavigationGrid.h"
#include "Scripts/Saves/BossesSave.h"
#include "Scripts/Saves/LocationConfig.h"
#include "Scripts/Saves/LocationSave.h"
#include "Scripts/Services/Location/ILocationService.h"
#include "Scripts/Services/Location/LocationsRegistry.h"
#include "Scripts/Units/Enemies/EnemyDropMapBuilder.h"
#include "Scripts/Units/Enemies/FSM/States/ChaseState.h"
#include "Scripts/Units/Enemies/FSM/States/WanderState.h"
#include "Scripts/Zones/BossKillSpawnerSwitch.h"
#include "Scripts/Zones/SavableZoneSpawner.h"
#include "Scripts/Zones/ZoneSpawner.h"
#include "Tests/EndToEnd/EnemyTest.h"

#include <map>
#include <set>
#include <span>

namespace Tests {

using namespace Engine;
using namespace Corvane::Zones;
using Corvane::Economy::CurrencyType;
using Corvane::Holding::HoldResourceType;
using Corvane::Navigation::Grid::NavigationGrid;

namespace {

class Zone : public EnemyTest {
protected:
    // A sunk ship can still be found in the scene, so the dead are taken out here. The list is a
    // snapshot; call again after time has passed.
    static std::vector<Ref<Enemy>> Afloat() {
        std::vector<Ref<Enemy>> ships = FindAllInScene<Enemy>();
        std::erase_if(ships, [](const Ref<Enemy>& ship) { return ship->unitEntity->IsDead(); });
        return ships;
    }

    static auto CountNamed(const std::string& name) {
        return std::ranges::count_if(Afloat(),
                                     [&](const Ref<Enemy>& ship) { return ship->GetGameObject().Name() == name; });
    }

    // Loads the sea afresh on each call, so a spawner returned by an earlier call must not be used
    // afterwards. The second of waiting gives the lair time to put out its boss, which callers
    // check for at once.
    SavableZoneSpawner& EnterBossLair() {
        Game().Load("Map_1");
        Game().Wait(1.0);
        return *FindInScene<BossKillSpawnerSwitch>()
                    ->GetTransform()
                    .Root()
                    .Require("BossLair")
                    .GetComponent<SavableZoneSpawner>();
    }
};

TEST_F(Zone, FillsOutOfSightBySharesAndReplacesItsLosses) {
    // The shares do not add up to 100, and the wanderers have no waypoints.
    AddZone(
        R"("position": [10, -130], "spawnRadius": 110, "maxAlive": 10, "interval": 4, "crewChance": 0, "factions": {"Spanish": 5, "British": 3, "Dutch": 2}, "enemies": ["scavenger_boat"])");
    Game().Step(32);
    // A faction gets its weight over the sum of weights: Spanish 5 / (5 + 3 + 2) of 10 ships makes
    // 5.
    EXPECT_EQ(CountNamed("Spanish Ship"), 5);
    EXPECT_EQ(CountNamed("British Ship"), 3);
    EXPECT_EQ(CountNamed("Dutch Ship"), 2);
    EXPECT_LE(std::ranges::count_if(Afloat(), [](const Ref<Enemy>& ship) { return ship->IsOnScreen(); }), 1);

    // The zone stays full for longer than its interval of 4 s, yet 3.9 s after the loss the
    // replacement is still not there. Time spent at full strength must not count towards the next
    // ship.
    Game().Wait(5.0);
    Sink(*Afloat().front());
    Game().Wait(3.9);
    EXPECT_EQ(Afloat().size(), 9u);
    Game().Wait(6.0);
    EXPECT_EQ(Afloat().size(), 10u);
}

TEST_F(Zone, WithoutKindsOrFactionsStaysEmpty) {
    // One zone has factions but no kinds, the other kinds but no factions. Either empty list must
    // mean no ship, not an error, through three intervals.
    AddZone(R"("position": [200, -250], "maxAlive": 2, "interval": 1, "factions": {"Spanish": 100}, "enemies": [])");
    AddZone(R"("position": [200, -250], "maxAlive": 2, "interval": 1, "factions": {}, "enemies": ["raider_boat"])");
    Game().Wait(3.0);
    EXPECT_TRUE(Afloat().empty());
    // An unknown kind fails while the zone is being added, and the message points at its place in
    // the list.
    EXPECT_THAT([&] { AddZone(R"("position": [0, 0], "maxAlive": 1, "factions": {}, "enemies": ["kraken"])"); },
                testing::ThrowsMessage<DataError>(testing::HasSubstr("enemies[0]")));
}

TEST_F(Zone, ASunkBossStaysGoneOverARestartReturnsOnTimeAndPaysLess) {
    SavableZoneSpawner& lair = EnterBossLair();
    // Copied now, because the restart below replaces the lair.
    const float interval = lair.spawnInterval;
    ASSERT_TRUE(lair.AliveShip());
    EXPECT_EQ(lair.AliveShip()->DropMap().At(CurrencyType::Gems), 40);
    const auto waters = FindInScene<BossKillSpawnerSwitch>();
    EXPECT_FALSE(waters->afterKillObject->IsActiveSelf());
    Sink(*lair.AliveShip());
    EXPECT_TRUE(waters->afterKillObject->IsActiveSelf());
    EXPECT_FALSE(waters->beforeKillObject->IsActiveSelf());

    RestartInPort();
    // Skips to 30 s before the boss is due; an interval of 7,230 s would skip 2 hours. Entering
    // the lair takes 1 s and the wait 15 s, so the boss is still away at about 16 s and must be
    // back by about 31 s.
    Play(fmt::format("skip-hours {}", (interval - 30.0f) / 3600.0f));
    SavableZoneSpawner& later = EnterBossLair();
    Game().Wait(15.0);
    EXPECT_FALSE(later.AliveShip());
    ASSERT_TRUE(Game().RunUntil([&] { return later.AliveShip() != nullptr; }, 15.0));
    // The boss that returns pays 10 gems where the first paid 40.
    EXPECT_EQ(later.AliveShip()->DropMap().At(CurrencyType::Gems), 10);

    // This time the boss was not sunk before the restart, so it must be there straight away.
    RestartInPort();
    EXPECT_TRUE(EnterBossLair().AliveShip());
}

TEST_F(Zone, OreDrawsPursuersUntilItIsUnloaded) {
    // The pursuer is left to attack for a long while, and a sunk player would end the test early.
    Player().unitEntity->SetInvulnerable(true);
    Player().hold->ForceAddLoot(HoldResourceType::Ore, 30);
    Game().Wait(34.5);
    EXPECT_TRUE(Afloat().empty());
    // The pursuer appears between 34.5 s and 36 s after the ore came aboard.
    ASSERT_TRUE(Game().RunUntil([] { return CountNamed("Corvane Pursuer") == 1; }, 1.5));
    Enemy& pursuer = *Afloat().front();
    EXPECT_EQ(pursuer.Model()->id, "hunter_sloop");
    EXPECT_FALSE(pursuer.IsOnScreen());

    // Emptying the hold does not call off the pursuer already at sea, which still comes to attack;
    // it only keeps a second from joining it.
    Player().hold->Unload(HoldResourceType::Ore, 30);
    EXPECT_TRUE(AwaitState(pursuer, Corvane::Units::Enemies::FSM::FSMStates::ATTACK, 25.0));
    Game().Wait(25.0);
    EXPECT_EQ(Afloat().size(), 1u);
}

TEST_F(Zone, APursuerThatIsStillBeingPlacedDoesNotFollowIntoPort) {
    Player().hold->ForceAddLoot(HoldResourceType::Ore, 30);
    // Stops just short of the moment when a pursuer is due, so that the search for its place is
    // under way when the port loads.
    Game().Wait(34.9);
    // With no water around, the search takes all of its tries.
    Resolve<NavigationGrid>().GetTransform().SetPosition({5000.0f, 0.0f, 0.0f});
    // Moving the transform alone is not enough: the cells have to be rebuilt around the new
    // position.
    Resolve<NavigationGrid>().InitializeGrid();
    Game().Wait(0.25);
    Game().Load("Port");
    Game().Wait(1.0);
    EXPECT_TRUE(Afloat().empty());
}

TEST_F(Zone, LootShrinksWithThePlayersLevelAndFollowsTheTuning) {
    // One drop to build: the ship, the gems it carries, how far the player's level is above it,
    // and the gems that should be left.
    struct Case {
        const char* id;
        int gems;
        int levelsAbove;
        int expectedGems;
    };
    auto& settings = Resolve<Corvane::Game::GameSettings>();
    settings.coinDropMultiplier = 0.5f;
    for (const auto& [id, gems, levelsAbove, expectedGems] : {Case{"raider_sloop", 12, 10, 9},
                                                              {"raider_sloop", 12, -6, 12},
                                                              {"raider_sloop", 2, 10, 0},
                                                              {"gold_sloop", 2, 10, 1}}) {
        Corvane::Units::Data::AIUnitModel model;
        // The ship is taken from the catalogue because the result depends on it: of 2 gems at 10
        // levels above, gold_sloop keeps 1 and raider_sloop none. The drops are set by hand, so
        // the catalogue's own do not matter.
        model.shipModel = PerRun<Content::UnitCatalogue>().Find(id)->shipModel;
        model.dropMap = {{CurrencyType::Coins, 5}, {CurrencyType::Gems, gems}};
        for (const bool isTutorial : {false, true}) {
            const auto loot = Corvane::Units::Enemies::EnemyDropMapBuilder::Build(
                model, levelsAbove, settings, isTutorial, Resolve<Corvane::Saves::BossesSave>());
            EXPECT_EQ(loot.At(CurrencyType::Gems), expectedGems) << id;
            // The multiplier touches coins alone: 5 × 0.5 = 2.5 pays 2, while the tutorial pays
            // all 5. Gems must come out the same in both passes.
            EXPECT_EQ(loot.At(CurrencyType::Coins), isTutorial ? 5 : 2);
        }
    }
}

TEST_F(Zone, EverySeaFillsAndKeepsItsWaypointsWithinReach) {
    // Kept across all the seas, since a guid must be unique among the three and not just within
    // one.
    std::set<std::string> guids;
    for (const char* const sea : {"Map_1", "Map_2", "Map_3"}) {
        Game().Load(sea);
        Game().Step();
        const NavigationGrid& grid = Resolve<NavigationGrid>();
        // Spawners that are switched off are included, as their waypoints have to be reachable
        // once they are turned on.
        for (const auto& zone : FindAllInScene<BaseZoneSpawner>(Inactive::Include)) {
            for (const Ref<Transform>& waypoint : zone->waypoints) {
                // Only caravans, which have no home, can plan a path to the world's rim.
                EXPECT_TRUE(zone->returnRadius > 600.0f || waypoint->Position().Magnitude() < 585.0f)
                    << sea << " " << zone->GetGameObject().Name();
                // An empty cell gives a null occupant, and the cast of null is null, so it passes.
                // So does an occupant that is not static.
                const auto* const occupant = grid.GetItem(grid.WorldToGrid(waypoint->Position()));
                EXPECT_FALSE(dynamic_cast<const Corvane::Navigation::Items::IStaticNavigationGridItem*>(occupant))
                    << sea << " " << zone->GetGameObject().Name();
            }
        }
        EXPECT_FALSE(grid.IsWalkable(grid.WorldToGrid({0.0f, 0.0f, 100.0f}))) << "The home island of " << sea;

        Game().Wait(1.0);
        for (const auto& zone : FindAllInScene<ZoneSpawner>()) {
            EXPECT_EQ(std::ssize(zone->AliveShips()), zone->maxAliveShips)
                << sea << " " << zone->GetGameObject().Name();
        }
        for (const auto& zone : FindAllInScene<SavableZoneSpawner>()) {
            // A guid is recorded only if the ship is alive, and the insert reports false for one
            // already seen, so this fails on a missing ship and on a duplicate alike.
            EXPECT_TRUE(zone->AliveShip() && guids.insert(zone->guid).second) << sea << " " << zone->guid;
        }
    }
}

TEST_F(Zone, TheGridFitsASeaThatTheCloudChoseWithoutALocationChange) {
    // The cloud's records replace the stored sea without a word; the grid lives as long as the game.
    auto& registry = Resolve<Corvane::Services::Location::LocationsRegistry>();
    // The registry hands out its shared record as const. The test widens that record itself, so
    // the old radius has to be put back at the end; the checks in between are EXPECT, because a
    // failed ASSERT would return before that.
    auto& wider = const_cast<Corvane::Saves::LocationConfig&>(*registry.GetBySceneName("Map_3"));
    const float radius = std::exchange(wider.maxWorldRadius, 750.0f);
    Resolve<Corvane::Saves::LocationSave>().SetLocation(wider.id);
    Game().Load("Map_3");
    Game().Step();
    const NavigationGrid& grid = Resolve<NavigationGrid>();
    // The width must follow the radius just set, not the one that the grid was last built for.
    EXPECT_EQ(grid.GridWidth(), 100);
    EXPECT_FALSE(grid.IsWalkable(grid.WorldToGrid({0.0f, 0.0f, 90.0f}))) << "The home island, marked afresh";
    wider.maxWorldRadius = radius;
}

/// Ten minutes on each sea, looked at every second: a ship under sail either gets somewhere or has a reason not to.
/// On several runs of chance.
class EverySea : public Zone, public testing::WithParamInterface<std::tuple<std::string, uint64_t>> {
protected:
    // The seed goes into the options before the base set-up, which starts the game with them.
    void SetUp() override {
        options.seed = std::get<1>(GetParam());
        Zone::SetUp();
    }
};

// Samples each ship once a second and judges its last 40 positions. The reach is the greatest
// distance from their mean; the turn is the sum of the angles between successive steps. A ship
// going round a circle of radius 8 at 4 units a second turns about 29 degrees a second, some 1,090
// over the window, with a reach near 8: not aground, but circling.
TEST_P(EverySea, NoShipStaysAgroundOrCirclesAWaypoint) {
    using namespace Corvane::Units::Enemies::FSM::FSMStates;
    using Corvane::Units::Enemies::FSM::States::ChaseState;
    using Corvane::Units::Enemies::FSM::States::WanderState;
    constexpr size_t Window = 40;         // Seconds looked back over.
    constexpr float StillDistance = 6.0f; // Never farther than this from where it was on average: aground.
    constexpr float CircleRadius = 15.0f; // As close, while turning through two whole rounds: circling.
    constexpr float CircleTurn = 720.0f;  // Counted only under way, at a unit a second or more.
    Player().unitEntity->SetInvulnerable(true);
    Game().Load(std::get<0>(GetParam()));
    Game().Wait(1.0);
    constexpr float Respawned = 40.0f; // Farther than this in a second: the pool has handed the ship out again.
    // Kept per instance id, which a pooled ship carries from one life into the next.
    struct Track {
        std::vector<Vector3> positions;
        size_t sailingSeconds = 0; ///< In a row, in a state that should get somewhere.
        int lastSecond = -1;
    };
    std::map<int, Track> tracks;
    for (int second = 0; second < 600; ++second) {
        Game().Wait(1.0);
        for (const Ref<Enemy>& ship : Afloat()) {
            const std::string_view state = StateOf(*ship);
            // A ship seen for the first time gets an empty track. In second 0 its lastSecond of -1
            // looks like an unbroken record, so the test below must find out whether there are
            // positions before it reads the last one.
            Track& track = tracks[ship->GetGameObject().InstanceId()];
            // Each life of a pooled ship is watched on its own.
            if (track.lastSecond != second - 1 ||
                (!track.positions.empty() &&
                 Vector3::Distance(track.positions.back(), PositionOf(*ship)) > Respawned)) {
                track = {};
            }
            track.lastSecond = second;
            // A chaser that has come up with a foe that it may not fight yet lies to beside it.
            // So does a wanderer that has no waypoint far enough from where it is.
            const auto chase = ship->GetStateMachine()->ActiveState().As<ChaseState>();
            const auto wander = ship->GetStateMachine()->ActiveState().As<WanderState>();
            // States not listed here, such as attacking, give a ship a reason to stay where it is.
            const bool isSailing = (wander && !wander->IsOnStation()) || state == CARAVAN ||
                                   (chase && !chase->IsLyingTo()) || state == ESCAPE;
            // Any other state sets the count back to zero, so the window holds nothing but
            // sailing. Positions are stored in every state and so never number fewer than the
            // count, which keeps the step back by Window inside the vector.
            track.sailingSeconds = isSailing ? track.sailingSeconds + 1 : 0;
            track.positions.push_back(PositionOf(*ship));
            if (track.sailingSeconds < Window) {
                continue;
            }
            // A view into the track, good only until the next position is added.
            const std::span last{track.positions.end() - Window, track.positions.end()};
            Vector3 centre;
            for (const Vector3 position : last) {
                centre += position / static_cast<float>(Window);
            }
            float reach = 0.0f;
            float turned = 0.0f;
            for (size_t index = 0; index < last.size(); ++index) {
                reach = std::max(reach, Vector3::Distance(last[index], centre));
                // An angle needs two steps and so three positions; 40 positions give 38 angles. A
                // step of a unit or less adds nothing, since the heading of a ship that barely
                // moves says little.
                if (index >= 2) {
                    const Vector3 before = last[index - 1] - last[index - 2];
                    const Vector3 after = last[index] - last[index - 1];
                    turned += before.SqrMagnitude() > 1.0f && after.SqrMagnitude() > 1.0f
                                  ? Vector3::Angle(before, after)
                                  : 0.0f;
                }
            }
            const Vector3 where = last.back();
            ASSERT_GT(reach, StillDistance) << ship->Model()->id << " aground in " << state << " at " << where.x << ", "
                                            << where.z << " at " << second << " s";
            // A short reach alone is no fault: a ship sailing straight at half a unit a second has
            // a reach of about 10 and no turn, and passes.
            ASSERT_FALSE(reach < CircleRadius && turned > CircleTurn)
                << ship->Model()->id << " circling in " << state << " at " << where.x << ", " << where.z << " at "
                << second << " s";
        }
    }
}

// Each sea on the same runs of chance, among them those that once found a ship circling between two points.
const std::vector<std::tuple<std::string, uint64_t>> SeaRuns = [] {
    // Has to stay above the instantiation that reads it, as the globals of one source file are
    // initialised from top to bottom. Three seas by seven seeds make 21 runs.
    std::vector<std::tuple<std::string, uint64_t>> runs;
    for (const char* const sea : {"Map_1", "Map_2", "Map_3"}) {
        for (const uint64_t seed : {1, 3, 4, 5, 7, 11, 12}) {
            runs.emplace_back(sea, seed);
        }
    }
    return runs;
}();

// Gives names such as Map_1_3. GoogleTest takes only letters, digits and underscores here, and no
// name twice.
INSTANTIATE_TEST_SUITE_P(Zone, EverySea, testing::ValuesIn(SeaRuns), [](const auto& info) {
    return fmt::format("{}_{}", std::get<0>(info.param), std::get<1>(info.param));
});

} // namespace

} // namespace Tests
