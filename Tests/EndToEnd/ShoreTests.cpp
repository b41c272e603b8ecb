#include "Content/Sea/ShoreNotches.h"
#include "Content/Ships/ShipCatalogue.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Scene/PerRun.h"
#include "Scripts/Camera/CameraController.h"
#include "Scripts/Game/GameSettings.h"
#include "Scripts/Game/Layers.h"
#include "Scripts/Game/Wind.h"
#include "Scripts/Saves/ShipsSave.h"
#include "Scripts/Structures/RewardCamps/RewardCamp.h"
#include "Scripts/Units/Player/PlayerController.h"
#include "Scripts/Units/UnitEntity.h"
#include "Tests/EndToEnd/GameTest.h"

#include <iostream>

namespace Tests {

using namespace Engine;
using namespace Corvane;
using Content::ShoreNotches;

namespace {

constexpr const char* Seas[] = {"Map_1", "Map_2", "Map_3"};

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
        for (const Ref<Transform>& object : FindAllInScene<Transform>()) {
            if (!object->Parent() && object->GetGameObject().Name() == "Enemies") {
                object->GetGameObject().SetActive(false);
            }
        }
        for (const Ref<Structures::RewardCamps::RewardCamp>& camp :
             FindAllInScene<Structures::RewardCamps::RewardCamp>()) {
            camp->GetGameObject().SetActive(false);
        }
        Resolve<Corvane::Game::Wind>().SetDirection(Vector3::Forward);
        Game().Wait(3.0);
    }

    static GameObject& Land() {
        for (const Ref<Transform>& object : FindAllInScene<Transform>()) {
            if (!object->Parent() && object->GetGameObject().Name() == "Land") {
                return object->GetGameObject();
            }
        }
        throw std::runtime_error("No land in the scene");
    }

    /// Without the colliders that close the notches, or with them.
    static ShoreNotches Survey(bool isClosed) {
        using namespace Corvane::Layers;
        return {ShoreNotches::Footprints(Land(), isClosed ? LayerMask{Obstacle, Shoal} : LayerMask{Obstacle}),
                PerRun<Content::ShipCatalogue>().longestHull};
    }

    Units::Player::PlayerController& Player() { return Resolve<Units::Player::PlayerController>(); }
    Vector3 Position() { return Player().GetTransform().Position(); }
    float Heading() { return Player().GetTransform().Forward().Yaw(); }
};

TEST_F(Shore, EverySeaClosesEachNotchThatWouldHoldTheLongestShipAndShowsNothingOfIt) {
    for (const char* const sea : Seas) {
        SCOPED_TRACE(sea);
        Game().Load(sea);
        Game().Step();
        const auto t0 = std::chrono::steady_clock::now();
        const ShoreNotches open = Survey(false);
        std::cout << "took " << std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count() << "\n";
        std::cout << sea << ": " << open.Found().size() << " notches where a ship "
                  << PerRun<Content::ShipCatalogue>().longestHull << " m long cannot turn\n";
        for (const ShoreNotches::Notch& notch : open.Found()) {
            std::cout << fmt::format("  at {:.0f}, {:.0f}: {:.1f} m deep, {:.1f} m wide, {} m2\n", notch.deepest.x,
                                     notch.deepest.y, notch.depth, notch.width, notch.cells);
        }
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

TEST_F(Shore, TheLongestShipDrivenIntoTheWorstNotchesOfEverySeaTurnsAndSailsOut) {
    constexpr size_t Worst = 5;
    for (const char* const sea : Seas) {
        PutToSea(sea);
        Player().unitEntity->SetInvulnerable(true);
        std::vector<ShoreNotches::Notch> worst = Survey(false).Found();
        // Water shut in by the land is out of reach anyway, and at the edge of the chart the helm is taken away.
        std::erase_if(worst, [](const ShoreNotches::Notch& notch) {
            return notch.width < 4.0f || notch.deepest.Magnitude() > 560.0f;
        });
        worst.resize(std::min(worst.size(), Worst));
        for (const ShoreNotches::Notch& notch : worst) {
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

} // namespace

} // namespace Tests
