/*
 * Plays through a whirlpool's life in the running game: the warning, the hold on a ship, the
 * release and the return to the pool. The fixture silences the scene's zones, so the whirlpools on
 * the water are those that a test opens by hand; the last test turns one zone back on. Waits
 * within a test add up to one timeline, so changing one of them shifts every check that comes
 * after it.
 */
#include "Content/Whirlpools/Whirlpools.h"
#include "Engine/Physics/SpringJoint.h"
#include "Engine/Scene/SceneManager.h"
#include "Scripts/Game/Whirlpool/Whirlpool.h"
#include "Scripts/Game/Whirlpool/WhirlpoolZone.h"
#include "Scripts/Navigation/Grid/NavigationGrid.h"
#include "Scripts/Ship/Components/ShipMovementComponent.h"
#include "Scripts/Units/Enemies/Components/EnemyFireComponent.h"
#include "Scripts/Units/Enemies/EnemyController.h"
#include "Scripts/Units/Player/Components/PlayerFireComponent.h"
#include "Scripts/Units/Player/PlayerController.h"
#include "Tests/EndToEnd/EnemyTest.h"
#include "Tools/Allocations/Counter.h"

namespace Tests {

using namespace Engine;
using Corvane::Game::Whirlpool::Whirlpool;
using Corvane::Game::Whirlpool::WhirlpoolZone;

namespace {

class WhirlpoolTest : public EnemyTest {
protected:
    void SetUp() override {
        EnemyTest::SetUp();
        for (const auto& zone : FindAllInScene<WhirlpoolZone>()) {
            zone->SetEnabled(false);
        }
    }

    // The whirlpool belongs to the pool, so the reference outlives its closing; tests read it
    // afterwards to see that its object has gone inactive.
    static Whirlpool& Open(Vector3 position) {
        Whirlpool& whirlpool = *PerRun<Content::WhirlpoolCatalogue>().pool.GetFromPool<Whirlpool>();
        whirlpool.GetTransform().SetPosition(position);
        return whirlpool;
    }
};

TEST_F(WhirlpoolTest, CatchesThePlayerAfterAWarningAndLetsGo) {
    const Vector3 center = OpenWater + Vector3::Right * 12.0f;
    const Whirlpool& whirlpool = Open(center);
    const auto hull = Player().unitEntity->healthComponent;
    // Counted from the opening, the player is free at 2.8 s, held at 4.25 s, drawn from 12 units
    // to under 7 by 7.25 s, still held at 8.75 s and released by 9.25 s.
    Game().Wait(2.8);
    EXPECT_TRUE(Player().movementComponent->IsEnabled());

    Game().Wait(1.45);
    EXPECT_FALSE(Player().movementComponent->IsEnabled());
    EXPECT_FALSE(Player().fireComponent->IsEnabled());
    EXPECT_EQ(whirlpool.GetComponents<SpringJoint>().size(), 1u);
    EXPECT_NEAR(hull->MaxHealth() - hull->Health(), 10.0f, 0.01f);
    Game().Wait(3.0);
    EXPECT_LT((Player().GetTransform().Position() - center).Horizontal().Magnitude(), 7.0f);

    Game().Wait(1.5);
    EXPECT_FALSE(Player().movementComponent->IsEnabled());
    Game().Wait(0.5);
    EXPECT_FALSE(whirlpool.GetGameObject().IsActiveSelf());
    EXPECT_TRUE(Player().fireComponent->IsEnabled());
    // Steering right shows that no pull is left: the ship must end over 20 units beyond the
    // centre.
    Play("stick 1 0\nwait 6");
    EXPECT_GT(Player().GetTransform().Position().x, center.x + 20.0f);
}

TEST_F(WhirlpoolTest, BlocksItsCellsOnlyWhileItIsOpen) {
    const auto& grid = Resolve<Corvane::Navigation::Grid::NavigationGrid>();
    const Vector3 center = OpenWater + Vector3::Back * 50.0f;
    Open(center);
    // The waits run on from each other: free at 2.8 s, blocked at 3.2 s and 17.8 s, free again at
    // 18.2 s.
    for (const auto& [seconds, isFree] : {std::pair{2.8, true}, {0.4, false}, {14.6, false}, {0.4, true}}) {
        Game().Wait(seconds);
        EXPECT_EQ(grid.IsWalkable(grid.WorldToGrid(center)), isFree);
    }
}

/// Once one has opened, a whole life of another allocates no more than its list of blocked cells, and that only once.
TEST_F(WhirlpoolTest, OpensAndClosesWithoutAllocatingAsItGoes) {
    const Vector3 center = OpenWater + Vector3::Back * 50.0f;
    const Whirlpool& first = Open(center);
    Game().Wait(19.0);
    ASSERT_FALSE(first.GetGameObject().IsActiveSelf());

    // Counting starts after the first whirlpool has gone inactive, so that what the first use of
    // the pool sets up is left out.
    const Allocations::Counter allocations;
    const Whirlpool& second = Open(center);
    Game().Wait(19.0);
    ASSERT_FALSE(second.GetGameObject().IsActiveSelf());
    EXPECT_LE(allocations.Count(), 1u);
}

TEST_F(WhirlpoolTest, AnEnemySailsOnUnlessItWasBeatenMeanwhile) {
    const Vector3 center = OpenWater + Vector3::Back * 50.0f;
    Open(center);
    // The warning is over by now, so ships spawned 8 units from the centre are caught within the
    // next half second.
    Game().Wait(3.2);
    auto& home = AddHome(center);
    Enemy& sound = Spawn("raider_tartane", center + Vector3::Right * 8.0f, home);
    Enemy& beaten = Spawn("raider_tartane", center - Vector3::Right * 8.0f, home);
    Game().Wait(0.5);
    EXPECT_FALSE(sound.movementComponent->IsEnabled());
    EXPECT_FALSE(sound.fireComponent->IsEnabled());
    // Neither ship may sink while held, or the checks after the release would say nothing about
    // who gets its components back.
    beaten.unitEntity->SetInvulnerable(true);
    sound.unitEntity->SetInvulnerable(true);
    beaten.unitEntity->SetBoardable(true);
    ASSERT_TRUE(beaten.unitEntity->IsBoardable());

    Game().Wait(6.0);
    EXPECT_TRUE(sound.movementComponent->IsEnabled());
    EXPECT_TRUE(sound.fireComponent->IsEnabled());
    EXPECT_FALSE(beaten.movementComponent->IsEnabled());
    EXPECT_FALSE(beaten.fireComponent->IsEnabled());
}

TEST_F(WhirlpoolTest, AZoneKeepsToItsLimitAndRestsEachPoint) {
    const auto zone = FindInScene<WhirlpoolZone>();
    const auto openCount = [] { return FindAllInScene<Whirlpool>().size(); };
    zone->SetEnabled(true);
    zone->maxActiveWhirlpools = 1;
    ASSERT_TRUE(Game().RunUntil([&] { return openCount() == 1; }, 11.0));
    // The first whirlpool must outlast this wait, and no second may join it although the zone has
    // had time to open one.
    Game().Wait(11.0);
    ASSERT_EQ(openCount(), 1u);

    const Vector3 used = FindInScene<Whirlpool>()->GetTransform().Position();
    // With the used point alone left to choose, a new whirlpool depends on that point's rest: none
    // within 15 s of the closing, then one within 11 s more.
    std::erase_if(zone->spawnPoints,
                  [used](const auto& point) { return Vector3::Distance(point->Position(), used) > 1.0f; });
    ASSERT_TRUE(Game().RunUntil([&] { return openCount() == 0; }, 9.0));
    EXPECT_FALSE(Game().RunUntil([&] { return openCount() > 0; }, 15.0));
    EXPECT_TRUE(Game().RunUntil([&] { return openCount() > 0; }, 11.0));
}

} // namespace
} // namespace Tests
