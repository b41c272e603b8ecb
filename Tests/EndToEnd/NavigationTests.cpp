/*
 * Checks pathfinding, steering and cell ownership on the navigation grid. Each test marks land by
 * placing a shared reef item in chosen cells, asks for a path or lets an agent follow one, and
 * compares the result in grid coordinates. The last two tests change the grid while a ship is
 * using it: one puts a reef across a path already laid, the other moves a ship that occupies cells
 * itself.
 */
#include "Content/Ships/ShipCatalogue.h"
#include "Engine/Physics/BoxCollider.h"
#include "Scripts/Game/Wind.h"
#include "Scripts/Navigation/Grid/NavigationGrid.h"
#include "Scripts/Navigation/Items/DynamicGridItem.h"
#include "Scripts/Navigation/NavigationAgent.h"
#include "Scripts/Navigation/Pathfinding/IPathfindingService.h"
#include "Scripts/Strategies/Input/AISailingInputStrategy.h"
#include "Tests/EndToEnd/PortTest.h"
#include "Tools/Drive/Autoplay/Navigator.h"

namespace Tests {

using namespace Engine;
using namespace Corvane::Navigation;

namespace {

// Has no behaviour of its own; its address in a cell is enough to mark the cell as land and to
// recognise it later.
class Reef final : public Object, public Items::IStaticNavigationGridItem {};

/// The grid is empty in port, so each test draws its own coast.
class Navigation : public PortTest {
protected:
    Grid::NavigationGrid& GetGrid() { return Resolve<Grid::NavigationGrid>(); }

    void Block(std::initializer_list<Vector2Int> cells) {
        for (const Vector2Int cell : cells) {
            GetGrid().TrySetItem(cell, &reef);
        }
    }

    // Goes from cells to world points for the service and back again for the comparison. The
    // result of TryBuildPath is not looked at: a failed search shows as an empty list. The service
    // takes the radius squared, so 100 is passed as 10000.
    std::vector<Vector2Int> FindPath(Vector2Int from, Vector2Int to, float upwindAngle = 0.0f, float radius = 600.0f) {
        std::vector<Vector3> points;
        Resolve<Pathfinding::IPathfindingService>().TryBuildPath(
            GetGrid().GridToWorldCenter(from), GetGrid().GridToWorldCenter(to), points, upwindAngle, radius * radius);
        std::vector<Vector2Int> cells;
        cells.reserve(points.size());
        for (const Vector3 point : points) {
            cells.push_back(GetGrid().WorldToGrid(point));
        }
        return cells;
    }

    Reef reef;
};

TEST_F(Navigation, PathsGoRoundLandWithoutCuttingCorners) {
    Block({{41, 39}, {41, 40}, {41, 41}, {41, 42}});
    // The wall's southern end is nearer than its northern one. The path goes down to row 38 before
    // it crosses column 41, and takes square steps there because a diagonal would clip the corner.
    EXPECT_EQ(FindPath({40, 40}, {42, 40}),
              (std::vector<Vector2Int>{{40, 40}, {40, 39}, {40, 38}, {41, 38}, {42, 38}, {42, 39}, {42, 40}}));
    EXPECT_EQ(FindPath({40, 40}, {40, 40}).size(), 1u);
    EXPECT_TRUE(FindPath({40, 40}, {41, 40}).empty()) << "Onto land";
    EXPECT_TRUE(FindPath({-1, 40}, {40, 40}).empty()) << "From outside the grid";
    EXPECT_TRUE(FindPath({40, 40}, {40, 50}, 0.0f, 100.0f).empty()) << "Beyond the world's edge";
    EXPECT_EQ(GetGrid().FindNearestFreeCell({41, 40}, nullptr), (Vector2Int{42, 40}));
}

TEST_F(Navigation, TheScriptedPlayerComesAtAPlaceOnTheShoreFromItsLandingWhateverSideItSailsFrom) {
    // An island five cells across, with a market on its eastern shore: from the west, every point on the line back
    // towards the ship is ashore.
    for (int x = 40; x <= 44; ++x) {
        for (int y = 38; y <= 42; ++y) {
            Block({{x, y}});
        }
    }
    const Vector2Int market{44, 40};
    for (const Vector2Int from : {Vector2Int{30, 40}, Vector2Int{50, 40}}) {
        SCOPED_TRACE(testing::Message() << from.x << " " << from.y);
        const std::vector<Vector3> way =
            Drive::Autoplay::WayToLanding(GetGrid().GridToWorldCenter(from), GetGrid().GridToWorldCenter(market));
        ASSERT_FALSE(way.empty());
        for (const Vector3 point : way) {
            EXPECT_TRUE(GetGrid().IsWalkable(GetGrid().WorldToGrid(point))) << "Across the island";
        }
        const Vector2Int landing = GetGrid().WorldToGrid(way.back());
        // The market's own cell is blocked, so the way has to end beside it. Column 45 is the
        // first water east of the island, even for the ship that starts in the west.
        EXPECT_EQ(landing.x, 45) << "At the market's own shore";
        EXPECT_LE(std::abs(landing.y - market.y), 1);
    }
}

TEST_F(Navigation, PathsTackTowardsTheWind) {
    Resolve<Corvane::Game::Wind>().SetDirection(Vector3::Right);
    EXPECT_EQ(FindPath({44, 40}, {40, 40}, 0.0f),
              (std::vector<Vector2Int>{{44, 40}, {43, 40}, {42, 40}, {41, 40}, {40, 40}}));
    // Sailing from column 44 to 40 is straight against the wind. A diagonal step lies 45 degrees
    // off it, which a limit of 30 allows, so four diagonals make the way. A limit of 60 forbids
    // them too, and no step that gains ground is left.
    const std::vector<Vector2Int> tacks = FindPath({44, 40}, {40, 40}, 30.0f);
    ASSERT_EQ(tacks.size(), 5u);
    for (size_t index = 1; index < tacks.size(); ++index) {
        EXPECT_NE(tacks[index].y, tacks[index - 1].y);
    }
    EXPECT_TRUE(FindPath({44, 40}, {40, 40}, 60.0f).empty());
}

TEST_F(Navigation, OnlyAShipToldToRerouteSailsRoundAReefThatAppearsAhead) {
    const Vector2Int reefCell{40, 44};
    for (const bool reroutes : {true, false}) {
        SCOPED_TRACE(reroutes);
        // Clears the reef of the previous round; otherwise the second ship's path would avoid it
        // from the start.
        GetGrid().InitializeGrid();
        GameObject& ship = GameObject::Create("Ship");
        ship.GetTransform().SetPosition(GetGrid().GridToWorldCenter({40, 40}));
        Corvane::Strategies::Input::AISailingInputStrategy input(
            Resolve<Corvane::Game::Wind>(), *PerRun<Content::ShipCatalogue>().Find("pirate_sloop"));
        NavigationAgent agent(Resolve<Pathfinding::IPathfindingService>(), GetGrid());
        agent.Init(ship.GetTransform(), input, 0.0f, 600.0f, reroutes);
        // The destination is set before the reef appears, so the path first laid runs straight
        // through it. What differs between the rounds is only whether the agent looks again.
        agent.SetDestination(GetGrid().GridToWorldCenter({40, 48}));
        Block({reefCell});
        // Sails from point to point of its path, as fast as it can look.
        bool isOnTheReef = false;
        for (int step = 0; step < 40 && !agent.IsPathFinished(); ++step) {
            agent.Update();
            ship.GetTransform().SetPosition(agent.CurrentTarget());
            isOnTheReef = isOnTheReef || GetGrid().WorldToGrid(agent.CurrentTarget()) == reefCell;
        }
        EXPECT_TRUE(agent.IsPathFinished());
        EXPECT_EQ(isOnTheReef, !reroutes);
        ship.Destroy();
    }
}

TEST_F(Navigation, AShipHoldsOnlyFreeCellsAndGivesBackOnlyItsOwn) {
    Block({{40, 40}});
    GameObject& ship = GameObject::Create("Ship");
    auto& item = ship.AddComponent<Items::DynamicGridItem>();
    item.Init(ship.AddComponent<BoxCollider>());
    Game().Step(3);
    // The ship's box at the origin covers both cells, but the reef already holds {40, 40}, so the
    // ship gets only the free one. Its own cell does not block it, whereas the reef's does.
    EXPECT_EQ(GetGrid().GetItem({39, 39}), &item);
    EXPECT_FALSE(GetGrid().IsCellBlocked({39, 39}, &item));
    EXPECT_TRUE(GetGrid().IsCellBlocked({40, 40}, &item));

    ship.GetTransform().SetPosition(GetGrid().GridToWorldCenter({50, 50}));
    Game().Step(3);
    EXPECT_TRUE(GetGrid().IsWalkable({39, 39}));
    EXPECT_EQ(GetGrid().GetItem({40, 40}), &reef);
    EXPECT_FALSE(GetGrid().IsWalkable({50, 50}));
    // Deactivating must give the cells back at once: no frame is stepped before the check.
    ship.SetActive(false);
    EXPECT_TRUE(GetGrid().IsWalkable({50, 50}));

    Game().Load("Map_1");
    EXPECT_NE(GetGrid().GetItem({40, 40}), &reef) << "Every scene starts with a fresh grid";
}

} // namespace

} // namespace Tests
