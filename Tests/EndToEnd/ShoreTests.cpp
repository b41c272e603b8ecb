#include "Content/Sea/ShoreNotches.h"
#include "Content/Ships/ShipCatalogue.h"
#include "Engine/Physics/ConvexCollider.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Scene/PerRun.h"
#include "Scripts/Camera/CameraController.h"
#include "Scripts/Game/GameSettings.h"
#include "Scripts/Game/Layers.h"
#include "Scripts/Game/Wind.h"
#include "Scripts/Saves/ShipsSave.h"
#include "Scripts/Units/Data/BehaviorModel.h"
#include "Scripts/Units/Player/PlayerController.h"
#include "Scripts/Units/UnitEntity.h"
#include "Scripts/Zones/BaseZoneSpawner.h"
#include "Tests/EndToEnd/EnemyTest.h"
#include "Tests/EndToEnd/GameTest.h"

#include <bit>
#include <map>

namespace Tests {

using namespace Engine;
using namespace Corvane;
using Content::ShoreNotches;

namespace {

constexpr const char* Seas[] = {"Map_1", "Map_2", "Map_3"};

GameObject& Land() {
    for (const Ref<Transform>& object : FindAllInScene<Transform>()) {
        if (!object->Parent() && object->GetGameObject().Name() == "Land") {
            return object->GetGameObject();
        }
    }
    throw std::runtime_error("No land in the scene");
}

/// Without the colliders that close the notches, or with them.
ShoreNotches Survey(bool isClosed) {
    using namespace Corvane::Layers;
    return {ShoreNotches::Footprints(Land(), isClosed ? LayerMask{Obstacle, Shoal} : LayerMask{Obstacle}),
            PerRun<Content::ShipCatalogue>().longestHull};
}

/// The deepest of the open coast's notches that a ship can sail into.
std::vector<ShoreNotches::Notch> WorstNotches(size_t count) {
    std::vector<ShoreNotches::Notch> worst = Survey(false).Found();
    // Water shut in by the land is out of reach anyway, and at the edge of the chart the helm is taken away.
    std::erase_if(worst, [](const ShoreNotches::Notch& notch) {
        return notch.width < 4.0f || notch.deepest.Magnitude() > 560.0f;
    });
    worst.resize(std::min(worst.size(), count));
    return worst;
}

/// Folds values into a hash by their bits.
class Fingerprint {
public:
    template <typename Value>
    void Add(Value value) {
        using Bits = std::conditional_t<sizeof(Value) == 4, uint32_t, uint64_t>;
        _hash = (_hash ^ std::bit_cast<Bits>(value)) * 1099511628211ull;
    }
    void Add(Vector2 point) {
        Add(point.x);
        Add(point.y);
    }
    uint64_t Value() const { return _hash; }

private:
    uint64_t _hash = 14695981039346656037ull;
};

/// All that the open coast's chart finds and would fill, and the prisms that the sea was given, to the last bit.
uint64_t ChartFingerprint(const ShoreNotches& chart, const GameObject& fill) {
    Fingerprint fingerprint;
    for (const ShoreNotches::Notch& notch : chart.Found()) {
        fingerprint.Add(notch.deepest);
        fingerprint.Add(notch.mouth);
        fingerprint.Add(notch.width);
        fingerprint.Add(notch.depth);
        fingerprint.Add(notch.cells);
    }
    for (const ShoreNotches::Outline& outline : chart.Fill()) {
        for (const Vector2 corner : outline) {
            fingerprint.Add(corner);
        }
        fingerprint.Add(outline.size());
    }
    for (const Ref<ConvexCollider>& piece : fill.GetComponentsInChildren<ConvexCollider>()) {
        for (const Vector3 point : piece->points) {
            fingerprint.Add(point.XZ());
            fingerprint.Add(point.y);
        }
    }
    return fingerprint.Value();
}

class Shore : public GameTest {
protected:
    void SetUp() override {
        options.skipTutorial = true;
        Play("until scene Port");
    }

    /// With the longest ship of all, and the wind blowing north.
    void PutToSea(const std::string& scene) {
        const auto& ships = Resolve<Corvane::Game::GameSettings>().availableShips;
        Resolve<Saves::ShipsSave>().Add(Saves::ShipsSave::CreateNewShip(*ships.back()));
        Game().Load(scene);
        ClearTheSea();
        Resolve<Corvane::Game::Wind>().SetDirection(Vector3::Forward);
        Game().Wait(3.0);
    }

    Units::Player::PlayerController& Player() { return Resolve<Units::Player::PlayerController>(); }
    Vector3 Position() { return Player().GetTransform().Position(); }
};

TEST_F(Shore, EverySeaClosesEachNotchThatWouldHoldTheLongestShipAndShowsNothingOfIt) {
    for (const char* const sea : Seas) {
        SCOPED_TRACE(sea);
        Game().Load(sea);
        Game().Step();
        const ShoreNotches open = Survey(false);
        EXPECT_FALSE(open.Found().empty()) << "Every sea has creeks and corners";
        const ShoreNotches closed = Survey(true);
        for (const ShoreNotches::Notch& notch : closed.Found()) {
            ADD_FAILURE() << "Still open at " << notch.deepest.x << ", " << notch.deepest.y << ": " << notch.depth
                          << " m deep";
        }
        const Ref<Transform> fill = Land().GetTransform().Find("Notches");
        ASSERT_TRUE(fill);
        EXPECT_TRUE(fill->GetGameObject().GetComponentsInChildren<MeshRenderer>().empty());
    }
}

TEST_F(Shore, EverySeasChartStaysTheSameToTheBit) {
    // Taken from the first way of charting, which held every field in double precision until the end (the third sea's
    // again since its watch fort moved, by the same code that matches that way on the other two). The land of a sea
    // changes these: check the notches again (the tests below) before taking the new figures.
    const std::map<std::string, uint64_t> expected{
        {"Map_1", 8992392566279144203ull}, {"Map_2", 2714331348207852005ull}, {"Map_3", 12902907074984825153ull}};
    for (const char* const sea : Seas) {
        Game().Load(sea);
        Game().Step();
        const Ref<Transform> fill = Land().GetTransform().Find("Notches");
        ASSERT_TRUE(fill);
        EXPECT_EQ(ChartFingerprint(Survey(false), fill->GetGameObject()), expected.at(sea)) << sea;
    }
}

TEST_F(Shore, TheLongestShipDrivenIntoTheWorstNotchesOfEverySeaTurnsAndSailsOut) {
    for (const char* const sea : Seas) {
        PutToSea(sea);
        Player().unitEntity->SetInvulnerable(true);
        for (const ShoreNotches::Notch& notch : WorstNotches(5)) {
            SCOPED_TRACE(fmt::format("{} at {:.0f}, {:.0f}", sea, notch.deepest.x, notch.deepest.y));
            const Vector2 in = (notch.deepest - notch.mouth).Normalized();
            // Abeam both ways, so that neither way in nor way out lies upwind.
            Resolve<Corvane::Game::Wind>().SetDirection({in.y, 0.0f, -in.x});
            Player().FinishDocking();
            // A little way back from the nearest place where it could turn round, with nothing else in the way.
            Player().Teleport(Vector3::FromXZ(notch.mouth - in * 8.0f),
                              Quaternion::Euler(0.0f, Vector3::FromXZ(in).Yaw(), 0.0f));
            Resolve<CameraSystem::CameraController>().SnapToFollowTarget();
            Play(fmt::format("stick {} {}\nwait 13", in.x, in.y));
            const Vector3 closing = Position();
            Play("wait 2");
            const Vector3 pressed = Position();
            EXPECT_LT(Vector3::Distance(closing, pressed), 1.5f) << "Pressed on the shore";
            EXPECT_LT(Vector2::Distance(pressed.XZ(), notch.mouth), 12.0f) << "At the notch";
            Play(fmt::format("stick {} {}\nwait 30\nrelease", -in.x, -in.y));
            EXPECT_GT(Vector3::Distance(Position(), pressed), 25.0f) << "Held at " << pressed.x << ", " << pressed.z;
        }
    }
}

/// The longest hull of all, sailing a round of its own on every sea, where no zone sends others.
class ShoreAtSea : public EnemyTest {
protected:
    void LoadQuietSea(const char* sea) {
        Game().Load(sea);
        for (const Ref<Corvane::Zones::BaseZoneSpawner>& zone : FindAllInScene<Corvane::Zones::BaseZoneSpawner>()) {
            zone->GetGameObject().SetActive(false);
        }
        Game().Step(2);
        Resolve<Corvane::Game::Wind>().SetDirection(Vector3::Forward);
    }
};

TEST_F(ShoreAtSea, AnAIShipSentIntoTheWorstNotchesOfEverySeaSailsOnToItsNextWaypoint) {
    using namespace Corvane::Units::Enemies::FSM::FSMStates;
    constexpr float Arrival = 20.0f;
    auto& units = PerRun<Content::UnitCatalogue>();
    // A ship of the line that wanders, as none of the tables' does.
    auto& wanderer =
        const_cast<Units::Data::AIUnitModel&>(units.Require(JsonReader(Json("guard_shipoftheline"), "Test")));
    wanderer.behaviorModel = units.behaviors.GetByName("Drifter");
    for (const char* const sea : Seas) {
        LoadQuietSea(sea);
        const ShoreNotches chart = Survey(false);
        int tried = 0;
        for (const ShoreNotches::Notch& notch : WorstNotches(5)) {
            SCOPED_TRACE(fmt::format("{} at {:.0f}, {:.0f}", sea, notch.deepest.x, notch.deepest.y));
            const Vector2 in = (notch.deepest - notch.mouth).Normalized();
            const Vector2 outer = notch.mouth - in * 80.0f;
            if (!chart.CanTurnAt(outer) || !chart.CanTurnAt(notch.mouth - in * 25.0f)) {
                continue; // Straight back out from it there is land.
            }
            ++tried;
            // Its round runs into the notch and out to sea again, starting with the notch.
            auto& home =
                AddHome(Vector3::FromXZ(outer), fmt::format(R"("returnRadius": 300, "waypoints": [[{}, {}], [{}, {}]])",
                                                            notch.deepest.x, notch.deepest.y, outer.x, outer.y));
            auto& ship = *units.enemyPool.GetFromPool<Enemy>();
            ship.Init(wanderer, Faction::Spanish, home.waypoints, Vector3::FromXZ(notch.mouth - in * 25.0f),
                      Quaternion::Euler(0.0f, Vector3::FromXZ(in).Yaw(), 0.0f), home, false);
            ship.unitEntity->SetInvulnerable(true);
            int roundsDone = 0;
            bool wasOut = true;
            for (int second = 0; second < 150 && roundsDone < 2; ++second) {
                Game().Wait(1.0);
                ASSERT_EQ(StateOf(ship), WANDER);
                const bool isOut = Vector2::Distance(PositionOf(ship).XZ(), outer) < Arrival;
                roundsDone += isOut && !wasOut ? 1 : 0;
                wasOut = isOut;
            }
            EXPECT_EQ(roundsDone, 2) << "Last at " << PositionOf(ship).x << ", " << PositionOf(ship).z;
            Sink(ship);
            home.GetGameObject().SetActive(false);
        }
        EXPECT_GE(tried, 2) << sea;
    }
}

} // namespace

} // namespace Tests
